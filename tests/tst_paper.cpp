// The paper of a first start (the default printer's, else the locale's; a
// stored paper always wins) and Page Setup's margins in millimetres, which
// go back to the stored page units without drift.

#include "page/worksheetsetup.h"
#include "printing/marginunits.h"
#include "printing/spooler.h"
#include "printing/systempaper.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "support/tempstore.h"

#include <QtTest>

#include <cstring>
#include <random>

// Registering the type lets QTest store std::optional<QSizeF> in a data column and QFETCH read it
// back.
Q_DECLARE_METATYPE(std::optional<QSizeF>)

namespace {

// A spooler whose default printer takes the paper it is given.
class PaperSpooler : public Spooler {
public:
    // The size is handed back unchanged by DefaultPaperSize; an empty optional stands for having
    // no default printer. The other overrides return empty values because SystemPaper is only
    // expected to ask for the paper here.
    explicit PaperSpooler(std::optional<QSizeF> size) : mSize(size) {}
    SpoolerQueueState Queue(const QString&) override { return {}; }
    std::optional<QList<SpooledJob>> Jobs(const QString&) override { return std::nullopt; }
    void MarkHandOver() override {}
    SpoolerRequestStatus LastRequest() override { return {}; }
    std::optional<QSizeF> DefaultPaperSize() override { return mSize; }

private:
    std::optional<QSizeF> mSize;
};

// Sets environment variables for the life of the object.
class Environment {
public:
    explicit Environment(const QMap<QByteArray, QByteArray>& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it) {
            mBefore.insert(it.key(), qgetenv(it.key().constData()));
            // qgetenv gives an empty array both for an unset variable and for one set to "", so
            // whether it was set is kept apart to restore the right one of the two.
            mHad.insert(it.key(), qEnvironmentVariableIsSet(it.key().constData()));
            // A null value unsets the variable, while an empty but non-null one such as
            // QByteArray("") sets it to the empty string.
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }
    // Each key given to the constructor is put back as it was, set or unset, so one data row
    // cannot leak its locale into the next.
    ~Environment()
    {
        for (auto it = mBefore.begin(); it != mBefore.end(); ++it) {
            if (mHad.value(it.key()))
                qputenv(it.key().constData(), it.value());
            else
                qunsetenv(it.key().constData());
        }
    }

private:
    QMap<QByteArray, QByteArray> mBefore;
    QMap<QByteArray, bool> mHad;
};

}  // namespace

class TestPaper : public QObject {
    Q_OBJECT

private slots:
    void localePaper_data();
    void localePaper();
    void paperLocaleIsTheCLibrarys_data();
    void paperLocaleIsTheCLibrarys();
    void defaultPrinterWinsWhenItsPaperIsOffered_data();
    void defaultPrinterWinsWhenItsPaperIsOffered();
    void storedPaperWins();

    void marginUnitFollowsTheLocale_data();
    void marginUnitFollowsTheLocale();
    void millimetresGoBackWithoutDrift();
    void typedMillimetresShowAsTyped();
};

void TestPaper::localePaper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    // The country decides, not the language: es_US gives Letter but es_MX gives A4, and the C
    // locale falls to A4.
    QTest::newRow("en_US") << "en_US" << int(PaperLetter);
    QTest::newRow("es_US") << "es_US" << int(PaperLetter);
    QTest::newRow("en_CA") << "en_CA" << int(PaperLetter);
    QTest::newRow("fr_CA") << "fr_CA" << int(PaperLetter);
    QTest::newRow("en_GB") << "en_GB" << int(PaperA4);
    QTest::newRow("de_DE") << "de_DE" << int(PaperA4);
    QTest::newRow("fr_FR") << "fr_FR" << int(PaperA4);
    QTest::newRow("ja_JP") << "ja_JP" << int(PaperA4);
    QTest::newRow("es_MX") << "es_MX" << int(PaperA4);
    QTest::newRow("C") << "C" << int(PaperA4);
}

void TestPaper::localePaper()
{
    QFETCH(QString, locale);
    QFETCH(int, paper);
    QCOMPARE(int(LocalePaper(QLocale(locale))), paper);
}

void TestPaper::paperLocaleIsTheCLibrarys_data()
{
    // LC_ALL, LC_PAPER and LANG as set (a null value: not set).
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("paper");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("expected");
    // Default-constructed, so null: Environment unsets the variable rather than setting it empty.
    const QByteArray none;
    QTest::newRow("LANG alone") << none << none << QByteArray("de_DE.UTF-8") << int(PaperA4);
    QTest::newRow("LC_PAPER over LANG") << none << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8")
                                        << int(PaperLetter);
    QTest::newRow("LC_ALL over both") << QByteArray("fr_CA.UTF-8") << QByteArray("de_DE.UTF-8")
                                      << QByteArray("de_DE") << int(PaperLetter);
    // LC_ALL is set but empty and is skipped, so LC_PAPER decides over LANG; its codeset and @euro
    // modifier still leave en_GB and so A4.
    QTest::newRow("empty LC_ALL counts as unset") << QByteArray("") << QByteArray("en_GB.UTF-8@euro")
                                                  << QByteArray("en_US") << int(PaperA4);
    QTest::newRow("nothing set") << none << none << none << int(PaperA4);
}

void TestPaper::paperLocaleIsTheCLibrarys()
{
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, paper);
    QFETCH(QByteArray, lang);
    QFETCH(int, expected);
    // Kept alive past the comparison below, because PaperLocale reads the variables when it is
    // called.
    const Environment environment({{"LC_ALL", all}, {"LC_PAPER", paper}, {"LANG", lang}});
    QCOMPARE(int(LocalePaper(PaperLocale())), expected);
}

void TestPaper::defaultPrinterWinsWhenItsPaperIsOffered_data()
{
    QTest::addColumn<std::optional<QSizeF>>("printerPaper");  // millimetres
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("no default printer, US") << std::optional<QSizeF>() << "en_US" << int(PaperLetter);
    QTest::newRow("no default printer, Germany") << std::optional<QSizeF>() << "de_DE" << int(PaperA4);
    QTest::newRow("A4 printer in the US") << std::optional<QSizeF>(QSizeF(210, 297)) << "en_US" << int(PaperA4);
    // 215.9 x 279.4 mm is 8.5 x 11 inches, the Letter size.
    QTest::newRow("Letter printer in Germany") << std::optional<QSizeF>(QSizeF(215.9, 279.4)) << "de_DE"
                                               << int(PaperLetter);
    QTest::newRow("Legal") << std::optional<QSizeF>(QSizeF(215.9, 355.6)) << "en_GB" << int(PaperLegal);
    // Rows 148 and 149 expect a rotated sheet and a sheet up to a millimetre off in each side to
    // match A4 all the same.
    QTest::newRow("A4 across") << std::optional<QSizeF>(QSizeF(297, 210)) << "en_US" << int(PaperA4);
    QTest::newRow("a millimetre off") << std::optional<QSizeF>(QSizeF(211, 296)) << "en_US" << int(PaperA4);
    // Sizes not on the offered list are ignored, so the locale's paper decides: Letter for en_CA,
    // A4 for de_DE.
    QTest::newRow("A5 is not offered") << std::optional<QSizeF>(QSizeF(148, 210)) << "en_CA" << int(PaperLetter);
    QTest::newRow("nor is Tabloid") << std::optional<QSizeF>(QSizeF(279.4, 431.8)) << "de_DE" << int(PaperA4);
}

void TestPaper::defaultPrinterWinsWhenItsPaperIsOffered()
{
    QFETCH(std::optional<QSizeF>, printerPaper);
    QFETCH(QString, locale);
    QFETCH(int, paper);
    PaperSpooler spooler(printerPaper);
    QCOMPARE(int(SystemPaper(spooler, QLocale(locale))), paper);
}

void TestPaper::storedPaperWins()
{
    TempStore store;
    RegistryRoot = QString::fromLatin1(DefaultRegistryRoot);
    // Counts the calls to the lambda, which shows whether the stored paper made the system source
    // unnecessary.
    int asked = 0;
    const auto a4 = [&asked] {
        ++asked;
        return PaperA4;
    };

    // A first start: the system's paper, with its own size.
    QueryRegistrySettings(a4);
    QCOMPARE(asked, 1);
    QCOMPARE(AppSettings.Printing.PaperSize, PaperA4);
    // The width is cast to float to match PaperWidth's type, since QCOMPARE needs both sides of
    // one type.
    QCOMPARE(AppSettings.Printing.PaperWidth, float(PaperForCode(PaperA4).width));
    QCOMPARE(AppSettings.Printing.PaperHeight, float(PaperForCode(PaperA4).height));

    // Letter chosen in Page Setup: the system is not even asked.
    store.storeAll({{QStringLiteral("Printing/PaperSize"), QStringLiteral("1")},
                    {QStringLiteral("Printing/PaperWidth"), QStringLiteral("306")},
                    {QStringLiteral("Printing/PaperHeight"), QStringLiteral("396")}});
    QueryRegistrySettings(a4);
    QCOMPARE(asked, 1);
    QCOMPARE(AppSettings.Printing.PaperSize, PaperLetter);
    // The height comes back as it was stored, not recomputed from the paper code.
    QCOMPARE(AppSettings.Printing.PaperHeight, 396.0f);

    // A paper the program does not offer is no choice.
    store.store(QStringLiteral("Printing"), QStringLiteral("PaperSize"), QStringLiteral("7"));
    // Code 7 is not offered, so the stored value is dropped and the system is asked a second time.
    QueryRegistrySettings(a4);
    QCOMPARE(asked, 2);
    QCOMPARE(AppSettings.Printing.PaperSize, PaperA4);

    // Without a source of the system's paper, Letter as ever.
    store.store(QStringLiteral("Printing"), QStringLiteral("PaperSize"), QStringLiteral(""));
    // With no source argument and no stored choice, Letter is what comes back.
    QueryRegistrySettings();
    QCOMPARE(AppSettings.Printing.PaperSize, PaperLetter);
}

void TestPaper::marginUnitFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("inches");
    QTest::newRow("en_US") << "en_US" << true;
    QTest::newRow("en_CA") << "en_CA" << false;
    QTest::newRow("en_GB") << "en_GB" << false;
    QTest::newRow("de_DE") << "de_DE" << false;
    QTest::newRow("C") << "C" << false;
}

void TestPaper::marginUnitFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, inches);
    // Only en_US expects inches; en_CA prints on Letter (see localePaper) yet expects millimetres.
    QCOMPARE(MarginUnitFor(QLocale(locale)) == MarginUnit::Inch, inches);
}

void TestPaper::millimetresGoBackWithoutDrift()
{
    // The margins Page Setup can hold (0 to 2 inches, so 0 to 72 page
    // units) and some beyond: every value, shown in millimetres and read
    // back, is the same float to the last bit.
    std::mt19937 random(20261213);
    std::uniform_real_distribution<float> margin(0.0f, 200.0f);
    // Non-negative floats sort like their bit patterns read as unsigned integers, so drawing
    // patterns up to that of 200.0f gives every float in range an equal chance, tiny values and
    // subnormals included, which the uniform real draw almost never reaches.
    std::uniform_int_distribution<uint32_t> bits(0, 0x43480000u);  // the floats from 0 to 200
    for (int draw = 0; draw < 20000; ++draw) {
        float units = margin(random);
        // Odd draws replace the uniform value with a bit-pattern float, so each kind makes up half
        // the draws.
        if (draw % 2) {
            const uint32_t pattern = bits(random);
            std::memcpy(&units, &pattern, sizeof units);
        }
        const QString text = MarginText(units, MarginUnit::Millimetre);
        const std::optional<float> back = MarginFromText(text, MarginUnit::Millimetre);
        QVERIFY2(back && *back == units, qPrintable(QStringLiteral("%1 shown as %2").arg(double(units), 0, 'g', 9).arg(text)));
    }
    // The defaults read as millimetres a teacher knows.
    QCOMPARE(MarginText(18, MarginUnit::Millimetre), QStringLiteral("12.7"));
    QCOMPARE(MarginText(27, MarginUnit::Millimetre), QStringLiteral("19.05"));
    QCOMPARE(MarginText(72, MarginUnit::Millimetre), QStringLiteral("50.8"));
    // Without a locale argument only a decimal point is accepted.
    QVERIFY(!MarginFromText(QStringLiteral("12,7"), MarginUnit::Millimetre));

    // A German teacher sees and types a decimal comma; a point still works.
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(MarginText(18, MarginUnit::Millimetre, german), QStringLiteral("12,7"));
    QCOMPARE(MarginFromText(QStringLiteral("12,7"), MarginUnit::Millimetre, german), std::optional<float>(18));
    QCOMPARE(MarginFromText(QStringLiteral("12.7"), MarginUnit::Millimetre, german), std::optional<float>(18));
    // A point and a comma in one number make it unreadable, so nothing is returned.
    QVERIFY(!MarginFromText(QStringLiteral("1.2,7"), MarginUnit::Millimetre, german));
}

void TestPaper::typedMillimetresShowAsTyped()
{
    // Every margin of Page Setup's range typed to a hundredth of a
    // millimetre shows again as typed (trailing zeros dropped).
    for (int hundredths = 635; hundredths <= 5080; ++hundredths) {
        // Always two decimals; the trimming below turns "12.70" into "12.7" and "20.00" into "20".
        const QString typed = QString::number(hundredths / 100.0, 'f', 2);
        const std::optional<float> units = MarginFromText(typed, MarginUnit::Millimetre);
        QVERIFY(units);
        QString expected = typed;
        while (expected.endsWith(QLatin1Char('0')))
            expected.chop(1);
        if (expected.endsWith(QLatin1Char('.')))
            expected.chop(1);
        // Although the margin is kept as a float in page units, its text must round back to
        // exactly the hundredth typed.
        QCOMPARE(MarginText(*units, MarginUnit::Millimetre), expected);
    }
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPaper)
#include "tst_paper.moc"
