/*
 * Checks the conversions between the nominal font sizes people pick and page sizes, the parsing of
 * stored size text, the size list and the installed font list. Each data-driven slot reads one
 * table row and checks a single conversion; the remaining slots check one function each.
 */
#include "page/fontlist.h"
#include "settings/fontsizes.h"

#include <QFontDatabase>
#include <QtTest>

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void nominalToPage_data();
    void nominalToPage();
    void pageToNominal_data();
    void pageToNominal();
    void storedSizes_data();
    void storedSizes();
    void digitsOnly();
    void sizeList();
    void fontListIsScalableAndUnique();
};

// Text not in the table, including empty text, falls back to 8.25, the page size of nominal 16.
void TestFonts::nominalToPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("page");
    const char* nominal[] = {"8", "9", "10", "12", "14", "16", "18", "20", "22", "24", "26"};
    const float page[] = {3.75f, 4.5f, 5.25f, 6.f, 6.75f, 8.25f, 9.f, 9.75f, 11.25f, 12.f, 12.75f};
    for (int i = 0; i < 11; ++i)
        QTest::newRow(nominal[i]) << QString::fromLatin1(nominal[i]) << page[i];
    QTest::newRow("not in the table") << "11" << 8.25f;
    QTest::newRow("empty") << "" << 8.25f;
}

void TestFonts::nominalToPage()
{
    QFETCH(QString, text);
    QFETCH(float, page);
    QCOMPARE(DisplaySizeToPageSize(text), page);
    // Only table entries are expected to round-trip; "11" maps to 16's page size and would come
    // back as "16".
    if (text != QLatin1String("11") && !text.isEmpty())
        QCOMPARE(PageSizeToDisplaySize(page), text);  // and back
}

void TestFonts::pageToNominal_data()
{
    QTest::addColumn<float>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.75") << 12.75f << "26";
    // A page size with no exact table entry, and zero, both come back as "16".
    QTest::newRow("not exact") << 8.3f << "16";
    QTest::newRow("zero") << 0.f << "16";
}

void TestFonts::pageToNominal()
{
    QFETCH(float, page);
    QTEST(PageSizeToDisplaySize(page), "text");
}

// Stored text may be a nominal size, a page size, or a page size times 100 without a point: "825"
// gives 8.25. "9" and "12" read as nominal sizes, "6" as a page size. Unknown values such as "15"
// or "abc" give 8.25, and a comma decimal is accepted.
void TestFonts::storedSizes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<float>("page");
    QTest::newRow("nominal 22") << "22" << 11.25f;
    QTest::newRow("825") << "825" << 8.25f;
    QTest::newRow("8.25") << "8.25" << 8.25f;
    QTest::newRow("16") << "16" << 8.25f;
    QTest::newRow("9 is nominal 9") << "9" << 4.5f;
    QTest::newRow("12 is nominal 12") << "12" << 6.f;
    QTest::newRow("6 is page 6") << "6" << 6.f;
    QTest::newRow("11.25") << "11.25" << 11.25f;
    QTest::newRow("15") << "15" << 8.25f;
    QTest::newRow("abc") << "abc" << 8.25f;
    QTest::newRow("comma decimal 12,75") << "12,75" << 12.75f;
}

void TestFonts::storedSizes()
{
    QFETCH(QString, stored);
    QTEST(StoredSizeToPageSize(stored), "page");
}

void TestFonts::digitsOnly()
{
    QCOMPARE(DigitsOnly(QStringLiteral("a1b2.3 4")), QStringLiteral("1234"));
    QCOMPARE(DigitsOnly(QStringLiteral("١٢")), QString());  // only the ASCII digits count
}

void TestFonts::sizeList()
{
    QStringList list{QStringLiteral("old")};
    // The earlier "old" entry is replaced, not kept, and 8 is not offered.
    FillComboFontSize(list);
    QCOMPARE(list, (QStringList{"10", "12", "14", "16", "18", "20", "22", "24", "26"}));
}

// Names must be unique and must not contain '['. Arial must resolve to Liberation Sans. The checks
// depend on the named font packages being installed.
void TestFonts::fontListIsScalableAndUnique()
{
    QStringList list;
    GetEnumeratedFonts(list);
    QVERIFY(!list.isEmpty());
    QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());
    for (const QString& name : list)
        QVERIFY2(!name.contains(QLatin1Char('[')), qPrintable(name));
    // fonts-liberation2 gives both classic names their metric twins.
    QVERIFY(list.contains(QStringLiteral("Arial")));
    QVERIFY(list.contains(QStringLiteral("Times New Roman")));
    QCOMPARE(ResolvedFontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    // The reading-friendly fonts the package recommends are offered for pupils.
    QVERIFY(list.contains(QStringLiteral("Andika")));
    QVERIFY(list.contains(QStringLiteral("OpenDyslexic")));
    // A second call gathers afresh and gives the same names.
    QStringList again;
    GetEnumeratedFonts(again);
    QCOMPARE(again, list);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
