#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "settings/store.h"
#include "settings/valuetext.h"
#include "settings/worksheetsettings.h"
#include "support/tempstore.h"

#include <QLocale>
#include <QtTest>

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { m_store = std::make_unique<TempStore>(); }
    void cleanup() { m_store.reset(); }

    void worksheetMembersComeIntoBeingOnFirstRead();
    void twoSettingsObjectsAreSeparate();

    void storeTextRoundTrips();
    void setValueNeedsAnExistingKey();
    void createKeyKeepsExistingValues();

    void writtenFormats_data();
    void writtenFormats();
    void readConversions_data();
    void readConversions();

    void emptyStoreGivesDefaults();
    void storedValuesAreConverted();
    void textThatDoesNotConvertKeepsThePreviousValue();

    void operationSigns_data();
    void operationSigns();

    void foldersAreFilled();

private:
    std::unique_ptr<TempStore> m_store;
};

void TestSettings::worksheetMembersComeIntoBeingOnFirstRead()
{
    clsWorkSheetSettings ws;
    QVERIFY(!ws.fontExists());
    QCOMPARE(ws.Font().sngSize, 0.0f);
    QVERIFY(ws.fontExists());
    clsFont* first = &ws.Font();
    QCOMPARE(&ws.Font(), first);
    QCOMPARE(ws.HdrFtr().Labels(10).strCaption, QString());
    QCOMPARE(ws.HdrFtr().Labels(10).blnVisible, false);
    QCOMPARE(ws.General().strWSName, QString());
}

void TestSettings::twoSettingsObjectsAreSeparate()
{
    clsWorkSheetSettings a, b;
    a.Font().strName = QStringLiteral("Arial");
    b.Font().strName = QStringLiteral("Courier");
    a.HdrFtr().Labels(4).strCaption = QStringLiteral("Title");
    QCOMPARE(a.Font().strName, QStringLiteral("Arial"));
    QCOMPARE(b.HdrFtr().Labels(4).strCaption, QString());
}

void TestSettings::storeTextRoundTrips()
{
    const QString key = RegistryRoot + QStringLiteral("\\Options");
    CreateKey(key);
    QCOMPARE(SetValue(key, QStringLiteral("CR"), QStringLiteral("Ms. Brown's class"), REG_SZ), StoreSuccess);
    QCOMPARE(QueryValue(key, QStringLiteral("CR")), StoreSuccess);
    QCOMPARE(LastRegistryValue.toString(), QStringLiteral("Ms. Brown's class"));

    // A missing value reads as empty and replaces what was read before.
    QVERIFY(QueryValue(key, QStringLiteral("Nothing")) != StoreSuccess);
    QVERIFY(LastRegistryValue.toString().isEmpty());
}

void TestSettings::setValueNeedsAnExistingKey()
{
    const QString key = RegistryRoot + QStringLiteral("\\Never\\Created");
    QCOMPARE(SetValue(key, QStringLiteral("X"), 5), StoreKeyNotFound);
    QueryValue(key, QStringLiteral("X"));
    QVERIFY(LastRegistryValue.toString().isEmpty());
    CreateKey(key);
    QVERIFY(KeyExists(key));
    QVERIFY(KeyExists(RegistryRoot + QStringLiteral("\\Never")));
    QCOMPARE(SetValue(key, QStringLiteral("X"), 5), StoreSuccess);
    QCOMPARE(m_store->storedText(QStringLiteral("Never/Created"), QStringLiteral("X")), QStringLiteral("5"));
}

void TestSettings::createKeyKeepsExistingValues()
{
    const QString key = RegistryRoot + QStringLiteral("\\Options\\Panel");
    CreateKey(key);
    SetValue(key, QStringLiteral("PanelWidth"), 2475.0f);
    CreateKey(key);
    QueryValue(key, QStringLiteral("PanelWidth"));
    QCOMPARE(LastRegistryValue.toString(), QStringLiteral("2475"));
}

void TestSettings::writtenFormats_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("true") << QVariant(true) << "-1";
    QTest::newRow("false") << QVariant(false) << "0";
    QTest::newRow("single whole") << QVariant(306.0f) << "306";
    QTest::newRow("single A4 width") << QVariant(291.6f) << "291.6";
    QTest::newRow("single A4 height") << QVariant(421.2f) << "421.2";
    QTest::newRow("single quarter") << QVariant(8.25f) << "8.25";
    QTest::newRow("negative integer") << QVariant(int16_t(-3)) << "-3";
    QTest::newRow("32-bit colour") << QVariant(int32_t(16711680)) << "16711680";
    QTest::newRow("text") << QVariant(QStringLiteral("Riddle")) << "Riddle";
}

void TestSettings::writtenFormats()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(ToStoreText(value), text);
}

void TestSettings::readConversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("asBool");   // -1 no conversion, else 0/1
    QTest::addColumn<int>("asInt16");  // -99999 no conversion
    QTest::newRow("-1") << "-1" << 1 << -1;
    QTest::newRow("0") << "0" << 0 << 0;
    QTest::newRow("7 is true") << "7" << 1 << 7;
    QTest::newRow("True") << "True" << 1 << -99999;
    QTest::newRow("false lower") << "false" << 0 << -99999;
    QTest::newRow("abc") << "abc" << -1 << -99999;
    QTest::newRow("2.5 rounds to even") << "2.5" << 1 << 2;
    QTest::newRow("out of 16-bit range") << "40000" << 1 << -99999;
}

void TestSettings::readConversions()
{
    QFETCH(QString, text);
    QFETCH(int, asBool);
    QFETCH(int, asInt16);
    const auto b = StoreTextToBool(text);
    QCOMPARE(b.has_value() ? int(*b) : -1, asBool);
    const auto i = StoreTextToInt16(text);
    QCOMPARE(i.has_value() ? int(*i) : -99999, asInt16);
}

void TestSettings::emptyStoreGivesDefaults()
{
    QueryRegistrySettings();
    const auto& p = AppSettings.Printing;
    const auto& o = AppSettings.Options;
    QCOMPARE(p.PaperSize, int16_t(1));
    QCOMPARE(p.PaperWidth, 306.0f);
    QCOMPARE(p.PaperHeight, 396.0f);
    QCOMPARE(p.LMargin, 18.0f);
    QCOMPARE(p.RMargin, 18.0f);
    QCOMPARE(p.TMargin, 18.0f);
    QCOMPARE(p.BMargin, 27.0f);
    QCOMPARE(p.BWPrinting, false);
    QCOMPARE(o.Cascade, true);
    QCOMPARE(o.CR, QString::fromLatin1(DefaultCreditLine));
    QCOMPARE(o.ShowTips, true);
    QCOMPARE(o.AlternateChrs, int16_t(0));
    QCOMPARE(o.AnswerColor, int16_t(0));
    QCOMPARE(o.PanelPosition, 2475.0f);
    QCOMPARE(o.PanelWidth, 2475.0f);
    QCOMPARE(o.PanelVisible, true);
    QCOMPARE(o.ExpandedNode[1], false);
    QCOMPARE(o.ExpandedNode[2], false);
    QCOMPARE(o.CustomQuotesPath, QString());
    // Reading never writes.
    QVERIFY(!KeyExists(RegistryRoot + QStringLiteral("\\Options")));
}

void TestSettings::storedValuesAreConverted()
{
    m_store->store(QStringLiteral("Options"), QStringLiteral("Cascade"), QStringLiteral("0"));
    m_store->store(QStringLiteral("Options"), QStringLiteral("ShowTips"), QStringLiteral("True"));
    m_store->store(QStringLiteral("Options/Panel"), QStringLiteral("PanelWidth"), QStringLiteral("5000"));
    m_store->store(QStringLiteral("Options/Panel"), QStringLiteral("ExpandedNode2"), QStringLiteral("-1"));
    m_store->store(QStringLiteral("Printing"), QStringLiteral("PaperWidth"), QStringLiteral("291.6"));
    m_store->store(QStringLiteral("Printing"), QStringLiteral("PaperSize"), QStringLiteral("9"));
    QueryRegistrySettings();
    QCOMPARE(AppSettings.Options.Cascade, false);
    QCOMPARE(AppSettings.Options.ShowTips, true);
    QCOMPARE(AppSettings.Options.PanelWidth, 2475.0f);
    QCOMPARE(AppSettings.Options.ExpandedNode[2], true);
    QCOMPARE(AppSettings.Printing.PaperWidth, 291.6f);
    QCOMPARE(AppSettings.Printing.PaperSize, int16_t(9));
}

void TestSettings::textThatDoesNotConvertKeepsThePreviousValue()
{
    m_store->store(QStringLiteral("Printing"), QStringLiteral("PaperWidth"), QStringLiteral("abc"));
    m_store->store(QStringLiteral("Options"), QStringLiteral("Cascade"), QStringLiteral("maybe"));
    QueryRegistrySettings();
    QCOMPARE(AppSettings.Printing.PaperWidth, 0.0f);  // as it was at start-up, not 306
    QCOMPARE(AppSettings.Options.Cascade, false);
}

void TestSettings::operationSigns_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("horizStyle");
    QTest::addColumn<QString>("times");
    QTest::addColumn<QString>("minus");
    QTest::addColumn<QString>("division");
    QTest::newRow("set 0") << 0 << 0 << QString(QChar(0xD7)) << QString(QChar(0x2013)) << QString(QChar(0xF7));
    QTest::newRow("set 0 colon") << 0 << 1 << QString(QChar(0xD7)) << QString(QChar(0x2013)) << ":";
    QTest::newRow("set 1") << 1 << 0 << "x" << "-" << QString(QChar(0xF7));
    QTest::newRow("set 2") << 2 << 0 << "x" << "-" << "/";
    QTest::newRow("set 2 colon") << 2 << 1 << "x" << "-" << ":";
    QTest::newRow("unknown set") << 3 << 0 << "" << "" << "";
}

void TestSettings::operationSigns()
{
    QFETCH(int, set);
    QFETCH(int, horizStyle);
    TimesSign = MinusSign = DivisionSign = QStringLiteral("?");
    SetOperationSigns(int16_t(set), int16_t(horizStyle));
    QTEST(TimesSign, "times");
    QTEST(MinusSign, "minus");
    QTEST(DivisionSign, "division");
}

void TestSettings::foldersAreFilled()
{
    GetFolders();
    QCOMPARE(AppSettings.Folders.MyDocs, m_store->path() + QStringLiteral("/Documents"));
    QVERIFY(QDir(AppSettings.Folders.MyDocs).exists());
    QVERIFY(AppSettings.Folders.Temp.endsWith(QLatin1Char('/')));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
