#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "settings/store.h"
#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"
#include "support/tempstore.h"

#include <QtTest>

class TestWorksheetStore : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        QueryRegistrySettings();
    }
    void cleanup() { m_store.reset(); }

    void emptyStoreGivesTheDefaults();
    void storedSizes_data();
    void storedSizes();
    void creditLineIsAlwaysThePreference();
    void closingWritesWhatThePageShowed();
    void textsThatDoNotConvertGiveDefaults();

private:
    static ShownHeaderFooter shownDefaults()
    {
        ShownHeaderFooter labels;
        for (int i = 0; i <= 9; ++i)
            labels[size_t(i)] = {DefaultLabelCaption(i), DefaultLabelSize(i), DefaultLabelVisible(i)};
        return labels;
    }
    std::unique_ptr<TempStore> m_store;
};

void TestWorksheetStore::emptyStoreGivesTheDefaults()
{
    clsWorkSheetSettings ws;
    ws.Font().sngSize = 8.25f;  // as the window sets it before reading
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    QCOMPARE(ws.Font().strName, QStringLiteral("Arial"));
    QCOMPARE(ws.Font().sngSize, 8.25f);
    QCOMPARE(ws.Page().intNumbering, int16_t(1));
    QCOMPARE(ws.Lines().intBorderWidth, int16_t(1));
    QCOMPARE(ws.Lines().intPrintWidth, int16_t(4));
    QVERIFY(ws.HdrFtr().Picture().blnVisible);
    QVERIFY(!ws.HdrFtr().Picture().blnLeft);
    const clsHeaderFooterGeneral& g = ws.HdrFtr().General();
    QCOMPARE(g.strFontName, QStringLiteral("Arial"));
    QVERIFY(g.blnAutoQuote);
    QVERIFY(!g.blnAutoDate);
    QCOMPARE(g.strQuoteType, QStringLiteral("Riddle"));
    QCOMPARE(g.intDateField, int16_t(1));
    QCOMPARE(g.intLinePrintWidth, int16_t(4));
    const char* captions[] = {"Name:", "Date:", "Class:", "Teacher:", "Math Challenge",
                              "Why didn't the ocean say hello? Because it waves.", "Complete the Activity."};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(ws.HdrFtr().Labels(i).strCaption, QLatin1String(captions[i]));
    QCOMPARE(ws.HdrFtr().Labels(7).strCaption, AppSettings.Options.CR);
    for (int i = 0; i <= 9; ++i)
        QCOMPARE(ws.HdrFtr().Labels(i).blnVisible, i != 2 && i != 3 && i != 8);
    QCOMPARE(ws.HdrFtr().Labels(4).sngFontSize, 9.75f);
    QCOMPARE(ws.HdrFtr().Labels(5).sngFontSize, 4.5f);
    QVERIFY(!KeyExists(RegistryRoot + QStringLiteral("\\Worksheets")));  // reading never writes
}

void TestWorksheetStore::storedSizes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<float>("page");
    QTest::newRow("22") << "22" << 11.25f;
    QTest::newRow("8.25") << "8.25" << 8.25f;
    QTest::newRow("825") << "825" << 8.25f;
    QTest::newRow("abc") << "abc" << 8.25f;
}

void TestWorksheetStore::storedSizes()
{
    QFETCH(QString, stored);
    m_store->store(QStringLiteral("Worksheets/QuickFacts/Font"), QStringLiteral("Size"), stored);
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    QTEST(ws.Font().sngSize, "page");
}

void TestWorksheetStore::creditLineIsAlwaysThePreference()
{
    m_store->store(QStringLiteral("Worksheets/QuickFacts/HdrFtr/Labels"), QStringLiteral("Caption7"),
                   QStringLiteral("Old credit"));
    m_store->store(QStringLiteral("Worksheets/QuickFacts/HdrFtr/Labels"), QStringLiteral("Caption4"),
                   QStringLiteral("Fractions Friday"));
    AppSettings.Options.CR = QStringLiteral("Room 12, Maple School");
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    QCOMPARE(ws.HdrFtr().Labels(7).strCaption, QStringLiteral("Room 12, Maple School"));
    QCOMPARE(ws.HdrFtr().Labels(4).strCaption, QStringLiteral("Fractions Friday"));
}

void TestWorksheetStore::closingWritesWhatThePageShowed()
{
    m_store->store(QStringLiteral("Worksheets/HundredTable/Font"), QStringLiteral("Name"), QStringLiteral("Courier"));
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    ws.Font().sngSize = 11.25f;  // the size box shows 22
    ws.Font().strName = QStringLiteral("Times New Roman");
    ws.Page().intNumbering = 2;
    ShownHeaderFooter shown = shownDefaults();
    shown[1].caption = QStringLiteral("March 7");
    shown[5].caption = QStringLiteral("What has hands but cannot clap? A clock!");
    shown[4].pageFontSize = 12;
    SaveWorksheetSettings(ws, QStringLiteral("QuickFacts"), shown);

    const QString font = QStringLiteral("Worksheets/QuickFacts/Font");
    QCOMPARE(m_store->storedText(font, QStringLiteral("Size")), QStringLiteral("22"));
    QCOMPARE(m_store->storedText(font, QStringLiteral("Name")), QStringLiteral("Times New Roman"));
    const QString labels = QStringLiteral("Worksheets/QuickFacts/HdrFtr/Labels");
    QCOMPARE(m_store->storedText(labels, QStringLiteral("Caption1")), QStringLiteral("March 7"));
    QCOMPARE(m_store->storedText(labels, QStringLiteral("FontSize4")), QStringLiteral("24"));
    QCOMPARE(m_store->storedText(labels, QStringLiteral("Visible2")), QStringLiteral("0"));
    QCOMPARE(m_store->storedText(QStringLiteral("Worksheets/QuickFacts/HdrFtr/General"), QStringLiteral("AutoQuote")),
             QStringLiteral("-1"));

    clsWorkSheetSettings next;
    next.Font().sngSize = 8.25f;
    QueryRegistryWorksheet(next, QStringLiteral("QuickFacts"));
    QCOMPARE(next.Font().sngSize, 11.25f);
    QCOMPARE(next.Page().intNumbering, int16_t(2));
    QCOMPARE(next.HdrFtr().Labels(5).strCaption, QStringLiteral("What has hands but cannot clap? A clock!"));
    // Another type's branch is untouched.
    QCOMPARE(m_store->storedText(QStringLiteral("Worksheets/HundredTable/Font"), QStringLiteral("Name")),
             QStringLiteral("Courier"));
    QCOMPARE(m_store->storedText(QStringLiteral("Worksheets/HundredTable/Font"), QStringLiteral("Size")), QString());
}

void TestWorksheetStore::textsThatDoNotConvertGiveDefaults()
{
    m_store->store(QStringLiteral("Worksheets/QuickFacts/Page"), QStringLiteral("Numbering"), QStringLiteral("lots"));
    m_store->store(QStringLiteral("Worksheets/QuickFacts/HdrFtr/Picture"), QStringLiteral("Visible"), QStringLiteral("0"));
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    QCOMPARE(ws.Page().intNumbering, int16_t(1));
    QVERIFY(!ws.HdrFtr().Picture().blnVisible);
}

QTEST_GUILESS_MAIN(TestWorksheetStore)
#include "tst_worksheetstore.moc"
