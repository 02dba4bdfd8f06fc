/*
 * Tests how the program writes settings to its store, reads them back and converts them. It also
 * tests how clsWorkSheetSettings builds its parts, the operation signs, the folders and when the
 * store file is written. init builds a new TempStore before each test and cleanup drops it after.
 * Tests plant raw texts through that store and then run the program's own reads. applicationKeys
 * lists every key the program reads, with a Kind and a callback that shows the field it feeds.
 * readApplicationKeys runs the reads and gathers those shown texts, so the garbage and range tests
 * compare whole maps of path to text.
 */
#include "files/recentfiles.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "settings/store.h"
#include "settings/valuetext.h"
#include "settings/worksheetenvironment.h"
#include "settings/worksheetsettings.h"
#include "support/storegarbage.h"
#include "support/tempstore.h"

#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <vector>

#include <sys/stat.h>

namespace {

// How a key's value reads back when garbage was stored in it.
enum class Kind {
    Number,  // out of range or no number: the default
    Flag,    // any number is a Boolean (non-zero True); other texts: the default
    Credit,  // any text, cut to the footer editor's 60 characters
    Path,    // any text up to 4096 characters; a longer one: the default
    Copies,  // one or two digits; anything else: the default
};

// One stored key: its path as TempStore takes it, the Kind that sets what the garbage test
// expects, and a callback that shows the program field the key feeds.
struct StoreKey {
    QString path;  // "group/name" below the root
    Kind kind;
    // Reads the field when called, not when built. It must be called after the reads it checks,
    // and while the ReadBack it captured still lives.
    std::function<QString()> shown;
};

// Goes through double with QString::number's default six significant digits, so 291.6f, stored as
// 291.600006..., shows as "291.6".
QString shown(float value) { return QString::number(double(value)); }
// int16_t fields land here by integral promotion, which beats the conversions to float or bool.
QString shown(int value) { return QString::number(value); }
// Shows "true"/"false", not the store's "-1"/"0", so expected texts in the tables use these words.
QString shown(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// What the program last read from the application branches.
struct ReadBack {
    // The copy counts come from QueryPrintCopySettings, not from AppSettings, so they are kept
    // here for the callbacks to reach.
    PrintCopySettings copies;
    // Indexed by the MRU/FileName keys, from slot 0 up.
    RecentFileList recent;
};

// Every key the program reads from "\Printing", "\Options",
// "\Options\Panel" and "\MRU", and how its field shows after a read.
std::vector<StoreKey> applicationKeys(const ReadBack& read)
{
    // References into the global AppSettings: each callback shows whatever the last
    // QueryRegistrySettings left there, not a copy taken now.
    const AppPrinting& p = AppSettings.Printing;
    const AppOptions& o = AppSettings.Options;
    std::vector<StoreKey> keys = {
        {"Printing/PaperSize", Kind::Number, [&p] { return shown(p.PaperSize); }},
        {"Printing/PaperWidth", Kind::Number, [&p] { return shown(p.PaperWidth); }},
        {"Printing/PaperHeight", Kind::Number, [&p] { return shown(p.PaperHeight); }},
        {"Printing/LMargin", Kind::Number, [&p] { return shown(p.LMargin); }},
        {"Printing/RMargin", Kind::Number, [&p] { return shown(p.RMargin); }},
        {"Printing/TMargin", Kind::Number, [&p] { return shown(p.TMargin); }},
        {"Printing/BMargin", Kind::Number, [&p] { return shown(p.BMargin); }},
        {"Printing/BWPrinting", Kind::Flag, [&p] { return shown(p.BWPrinting); }},
        {"Printing/SavePrintSettings", Kind::Flag, [&read] { return shown(read.copies.save); }},
        {"Printing/PrintWSCopies", Kind::Copies, [&read] { return read.copies.worksheets; }},
        {"Printing/PrintAKCopies", Kind::Copies, [&read] { return read.copies.answerKeys; }},
        {"Options/Cascade", Kind::Flag, [&o] { return shown(o.Cascade); }},
        {"Options/CR", Kind::Credit, [&o] { return o.CR; }},
        {"Options/ShowTips", Kind::Flag, [&o] { return shown(o.ShowTips); }},
        {"Options/AlternateChrs", Kind::Number, [&o] { return shown(o.AlternateChrs); }},
        {"Options/HorizDivisionStyle", Kind::Number, [&o] { return shown(o.HorizDivisionStyle); }},
        {"Options/VertDivisionStyle", Kind::Number, [&o] { return shown(o.VertDivisionStyle); }},
        {"Options/AnswerColor", Kind::Number, [&o] { return shown(o.AnswerColor); }},
        {"Options/CustomQuotesPath", Kind::Path, [&o] { return o.CustomQuotesPath; }},
        {"Options/Panel/PanelPosition", Kind::Number, [&o] { return shown(o.PanelPosition); }},
        {"Options/Panel/PanelWidth", Kind::Number, [&o] { return shown(o.PanelWidth); }},
        {"Options/Panel/PanelVisible", Kind::Flag, [&o] { return shown(o.PanelVisible); }},
        {"Options/Panel/ExpandedNode1", Kind::Flag, [&o] { return shown(o.ExpandedNode[1]); }},
        {"Options/Panel/ExpandedNode2", Kind::Flag, [&o] { return shown(o.ExpandedNode[2]); }},
    };
    // One MRU key per recent-file slot, numbered from 0. i is captured by value so each callback
    // reads its own slot.
    for (int i = 0; i < RecentFileCount; ++i)
        keys.push_back({QStringLiteral("MRU/FileName%1").arg(i), Kind::Path, [&read, i] { return read.recent[size_t(i)]; }});
    return keys;
}

// Reads the application branches as the program does and shows every key.
QMap<QString, QString> readApplicationKeys()
{
    // Must outlive the loop below, since the callbacks hold references to it.
    ReadBack read;
    // Fills AppSettings first; the copy settings and recent files come from their own calls, made
    // in the same order the program reads them.
    QueryRegistrySettings();
    read.copies = QueryPrintCopySettings();
    read.recent = ReadRecentFiles();
    QMap<QString, QString> values;
    for (const StoreKey& key : applicationKeys(read))
        values.insert(key.path, key.shown());
    return values;
}

// Pairs of a path and a text, as the table rows list them.
QMap<QString, QString> pairs(const QStringList& list)
{
    QMap<QString, QString> map;
    // Walks the list two at a time. A trailing odd item has no partner and is dropped, and a path
    // given twice keeps its later text.
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        map.insert(list.at(i), list.at(i + 1));
    return map;
}

QString mismatch(const QString& path, const QString& actual, const QString& expected)
{
    // Both texts are cut to 40 characters so that a 4097-character path does not flood the failure
    // message.
    return QStringLiteral("%1 read \"%2\", not \"%3\"").arg(path, actual.left(40), expected.left(40));
}

}  // namespace

// Each slot runs against the TempStore that init built for it. Data slots supply rows, and the
// slot of the same name runs once per row.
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
    void writesAreGatheredIntoOne();

    void writtenFormats_data();
    void writtenFormats();
    void readConversions_data();
    void readConversions();

    void emptyStoreGivesDefaults();
    void storedValuesAreConverted();
    void textThatDoesNotConvertGivesTheDefault();
    void garbageGivesTheDefaults_data();
    void garbageGivesTheDefaults();
    void rangeEdges_data();
    void rangeEdges();

    void operationSigns_data();
    void operationSigns();

    void foldersAreFilled();

private:
    // Tests write raw texts through it with store and storeAll, read raw texts with storedText,
    // and take its path, alongside the program's own calls.
    std::unique_ptr<TempStore> m_store;
};

// clsWorkSheetSettings builds its font only on first access: fontExists is false before Font() and
// true after.
void TestSettings::worksheetMembersComeIntoBeingOnFirstRead()
{
    clsWorkSheetSettings ws;
    QVERIFY(!ws.fontExists());
    QCOMPARE(ws.Font().sngSize, 0.0f);
    QVERIFY(ws.fontExists());
    clsFont* first = &ws.Font();
    // The same address on the second call shows the font is built once, not rebuilt on each
    // access.
    QCOMPARE(&ws.Font(), first);
    // A label on a fresh header/footer reads with no caption and hidden.
    QCOMPARE(ws.HdrFtr().Labels(10).strCaption, QString());
    QCOMPARE(ws.HdrFtr().Labels(10).blnVisible, false);
    QCOMPARE(ws.General().strWSName, QString());
}

void TestSettings::twoSettingsObjectsAreSeparate()
{
    // Two objects must not share members: a change to one leaves the other's font and labels as
    // they were.
    clsWorkSheetSettings a, b;
    a.Font().strName = QStringLiteral("Arial");
    b.Font().strName = QStringLiteral("Courier");
    a.HdrFtr().Labels(4).strCaption = QStringLiteral("Title");
    QCOMPARE(a.Font().strName, QStringLiteral("Arial"));
    QCOMPARE(b.HdrFtr().Labels(4).strCaption, QString());
}

void TestSettings::storeTextRoundTrips()
{
    // Keys are written with backslashes under RegistryRoot.
    const QString key = RegistryRoot + QStringLiteral("\\Options");
    // SetValue needs the key to exist first.
    CreateKey(key);
    QCOMPARE(SetValue(key, QStringLiteral("CR"), QStringLiteral("Ms. Brown's class"), REG_SZ), StoreSuccess);
    const StoreValue read = QueryValue(key, QStringLiteral("CR"));
    QCOMPARE(read.status, StoreSuccess);
    QCOMPARE(read.text, QStringLiteral("Ms. Brown's class"));

    // A missing value reads as not found, with no text.
    const StoreValue missing = QueryValue(key, QStringLiteral("Nothing"));
    // Only the status tells a missing value apart from one stored empty, since both give empty
    // text.
    QVERIFY(missing.status != StoreSuccess);
    QVERIFY(missing.text.isEmpty());

    // A value stored empty is found, and empty.
    QCOMPARE(SetValue(key, QStringLiteral("Empty"), QString(), REG_SZ), StoreSuccess);
    const StoreValue empty = QueryValue(key, QStringLiteral("Empty"));
    QCOMPARE(empty.status, StoreSuccess);
    QVERIFY(empty.text.isEmpty());
}

void TestSettings::setValueNeedsAnExistingKey()
{
    // A key below one that was never created either.
    const QString key = RegistryRoot + QStringLiteral("\\Never\\Created");
    // Both the write and the read fail with StoreKeyNotFound until CreateKey runs.
    QCOMPARE(SetValue(key, QStringLiteral("X"), 5), StoreKeyNotFound);
    QCOMPARE(QueryValue(key, QStringLiteral("X")).status, StoreKeyNotFound);
    QVERIFY(QueryValue(key, QStringLiteral("X")).text.isEmpty());
    CreateKey(key);
    QVERIFY(KeyExists(key));
    // CreateKey makes the missing parent key too.
    QVERIFY(KeyExists(RegistryRoot + QStringLiteral("\\Never")));
    QCOMPARE(SetValue(key, QStringLiteral("X"), 5), StoreSuccess);
    // The backslash path below the root shows up in TempStore as the group "Never/Created", and
    // the int 5 as the text "5".
    QCOMPARE(m_store->storedText(QStringLiteral("Never/Created"), QStringLiteral("X")), QStringLiteral("5"));
}

void TestSettings::createKeyKeepsExistingValues()
{
    const QString key = RegistryRoot + QStringLiteral("\\Options\\Panel");
    CreateKey(key);
    SetValue(key, QStringLiteral("PanelWidth"), 2475.0f);
    // Creating a key again keeps what it already holds.
    CreateKey(key);
    // The float 2475 is stored with no decimal point.
    QCOMPARE(QueryValue(key, QStringLiteral("PanelWidth")).text, QStringLiteral("2475"));
}

void TestSettings::writtenFormats_data()
{
    // Each row is a value handed to ToStoreText and the exact text it must give.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // True is written as -1, not 1, and false as 0.
    QTest::newRow("true") << QVariant(true) << "-1";
    QTest::newRow("false") << QVariant(false) << "0";
    QTest::newRow("single whole") << QVariant(306.0f) << "306";
    // Floats take the shortest text that reads back as the same float, not their full binary
    // expansion.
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
    // Sentinels stand for a failed conversion, since the QTest columns cannot hold an empty
    // optional.
    QTest::addColumn<int>("asBool");   // -1 no conversion, else 0/1
    QTest::addColumn<int>("asInt16");  // -99999 no conversion
    QTest::newRow("-1") << "-1" << 1 << -1;
    QTest::newRow("0") << "0" << 0 << 0;
    // Any non-zero number is true as a Boolean.
    QTest::newRow("7 is true") << "7" << 1 << 7;
    // The words True and false convert as Booleans whatever their case, but not as numbers.
    QTest::newRow("True") << "True" << 1 << -99999;
    QTest::newRow("false lower") << "false" << 0 << -99999;
    QTest::newRow("abc") << "abc" << -1 << -99999;
    // Rounds half to even: 2.5 gives 2, not 3, and as a Boolean it is true.
    QTest::newRow("2.5 rounds to even") << "2.5" << 1 << 2;
    // 40000 is past 32767, the largest 16-bit value, so it gives no int16, yet it is still a true
    // Boolean.
    QTest::newRow("out of 16-bit range") << "40000" << 1 << -99999;
}

void TestSettings::readConversions()
{
    QFETCH(QString, text);
    QFETCH(int, asBool);
    QFETCH(int, asInt16);
    const auto b = StoreTextToBool(text);
    // An empty optional maps to -1 so it can meet the column's sentinel.
    QCOMPARE(b.has_value() ? int(*b) : -1, asBool);
    const auto i = StoreTextToInt16(text);
    QCOMPARE(i.has_value() ? int(*i) : -99999, asInt16);
}

void TestSettings::emptyStoreGivesDefaults()
{
    // The store is empty here, since init has just built a new TempStore.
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
    // The credit line's default is DefaultCreditLine, taken as Latin-1.
    QCOMPARE(o.CR, QString::fromLatin1(DefaultCreditLine));
    QCOMPARE(o.ShowTips, true);
    QCOMPARE(o.AlternateChrs, int16_t(0));
    QCOMPARE(o.AnswerColor, int16_t(0));
    QCOMPARE(o.PanelPosition, 2475.0f);
    QCOMPARE(o.PanelWidth, 2475.0f);
    QCOMPARE(o.PanelVisible, true);
    QCOMPARE(o.ExpandedNode[1], false);
    QCOMPARE(o.ExpandedNode[2], false);
    // With nothing stored, the quotes path is empty.
    QCOMPARE(o.CustomQuotesPath, QString());
    // Reading never writes.
    QVERIFY(!KeyExists(RegistryRoot + QStringLiteral("\\Options")));
}

void TestSettings::storedValuesAreConverted()
{
    m_store->store(QStringLiteral("Options"), QStringLiteral("Cascade"), QStringLiteral("0"));
    // A Boolean stored as the word True reads as true.
    m_store->store(QStringLiteral("Options"), QStringLiteral("ShowTips"), QStringLiteral("True"));
    // 5000 is rejected for the panel width, which reads back as its default 2475.
    m_store->store(QStringLiteral("Options/Panel"), QStringLiteral("PanelWidth"), QStringLiteral("5000"));
    // -1 reads as true, as the program writes it.
    m_store->store(QStringLiteral("Options/Panel"), QStringLiteral("ExpandedNode2"), QStringLiteral("-1"));
    // Read back as the float 291.6f, exactly as stored.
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

void TestSettings::textThatDoesNotConvertGivesTheDefault()
{
    // A paper width of 0 would leave an empty page: the default it is.
    m_store->store(QStringLiteral("Printing"), QStringLiteral("PaperWidth"), QStringLiteral("abc"));
    // A word that is no Boolean leaves Cascade at its default, true.
    m_store->store(QStringLiteral("Options"), QStringLiteral("Cascade"), QStringLiteral("maybe"));
    QueryRegistrySettings();
    QCOMPARE(AppSettings.Printing.PaperWidth, 306.0f);
    QCOMPARE(AppSettings.Options.Cascade, true);
}

void TestSettings::garbageGivesTheDefaults_data()
{
    // Rows come from AddStoreGarbageRows, each giving a garbage text and whether that text is a
    // number.
    AddStoreGarbageRows();
}

void TestSettings::garbageGivesTheDefaults()
{
    QFETCH(QString, garbage);
    QFETCH(bool, isNumber);
    // The read against the empty store gives each key's default, the base for every expected
    // value.
    const QMap<QString, QString> defaults = readApplicationKeys();
    // Only the paths and kinds are needed here; these callbacks are never called, so the ReadBack
    // stays empty.
    ReadBack unused;
    const std::vector<StoreKey> keys = applicationKeys(unused);
    QMap<QString, QString> everywhere;
    for (const StoreKey& key : keys)
        everywhere.insert(key.path, garbage);
    // The same garbage goes into every key at once, so checks between keys, such as a margin
    // against the paper, also meet garbage.
    m_store->storeAll(everywhere);

    const QMap<QString, QString> read = readApplicationKeys();
    QStringList wrong;
    for (const StoreKey& key : keys) {
        QString expected = defaults.value(key.path);
        // An empty garbage text expects every key's default.
        if (!garbage.isEmpty()) {
            // Of the non-default cases: a Flag given a number reads true, a Credit keeps its first
            // 60 characters, and a Path keeps the text when it is 4096 characters or fewer. For
            // example, a 5000-character garbage leaves MRU/FileName0 at its default.
            if (key.kind == Kind::Flag && isNumber)
                expected = QStringLiteral("true");
            else if (key.kind == Kind::Credit)
                expected = garbage.left(60);
            else if (key.kind == Kind::Path && garbage.size() <= 4096)
                expected = garbage;
        }
        const QString actual = read.value(key.path);
        if (actual != expected)
            wrong << mismatch(key.path, actual, expected);
    }
    // Mismatches are gathered and joined with "; " so one failure lists every wrong key, not just
    // the first.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestSettings::rangeEdges_data()
{
    // Stored values (path, text, ...) and what chosen keys then read
    // (path, shown value, ...).
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expected");
    // A path of exactly 4096 characters, the longest a Path key keeps.
    const QString path4096(4096, QLatin1Char('p'));
    // The paper code decides the size: code 5 reads back with width 306 and height 504 though
    // neither was stored.
    QTest::newRow("Legal") << QStringList{"Printing/PaperSize", "5"}
                           << QStringList{"Printing/PaperSize", "5", "Printing/PaperWidth", "306",
                                          "Printing/PaperHeight", "504"};
    QTest::newRow("A4, the page setup's widest margins")
        << QStringList{"Printing/PaperSize", "9", "Printing/PaperWidth", "291.6", "Printing/PaperHeight", "421.2",
                       "Printing/LMargin", "72", "Printing/RMargin", "72", "Printing/TMargin", "72",
                       "Printing/BMargin", "72"}
        << QStringList{"Printing/PaperSize", "9", "Printing/PaperWidth", "291.6", "Printing/PaperHeight", "421.2",
                       "Printing/LMargin", "72", "Printing/RMargin", "72", "Printing/TMargin", "72",
                       "Printing/BMargin", "72"};
    // A paper code with no known size falls back to 1.
    QTest::newRow("unknown paper code") << QStringList{"Printing/PaperSize", "2"}
                                        << QStringList{"Printing/PaperSize", "1"};
    // A stored width that does not match code 9 is replaced by that paper's width, 291.6.
    QTest::newRow("Letter's width on A4") << QStringList{"Printing/PaperSize", "9", "Printing/PaperWidth", "306"}
                                          << QStringList{"Printing/PaperWidth", "291.6"};
    // A negative height reads as 396, the default height.
    QTest::newRow("negative paper height") << QStringList{"Printing/PaperHeight", "-396"}
                                           << QStringList{"Printing/PaperHeight", "396"};
    // Zero margins are allowed.
    QTest::newRow("no margins") << QStringList{"Printing/LMargin", "0", "Printing/TMargin", "0"}
                                << QStringList{"Printing/LMargin", "0", "Printing/TMargin", "0"};
    // A negative margin falls back to the default, 18.
    QTest::newRow("negative margin") << QStringList{"Printing/LMargin", "-0.5"}
                                     << QStringList{"Printing/LMargin", "18"};
    // With the default width of 306, left plus right may reach half of it: 153 + 0 = 153 is kept,
    // while 153.5 + 0 is over, so LMargin falls back to 18.
    QTest::newRow("margin of half the paper")
        << QStringList{"Printing/LMargin", "153", "Printing/RMargin", "0"}
        << QStringList{"Printing/LMargin", "153", "Printing/RMargin", "0"};
    QTest::newRow("margin over half the paper")
        << QStringList{"Printing/LMargin", "153.5", "Printing/RMargin", "0"}
        << QStringList{"Printing/LMargin", "18", "Printing/RMargin", "0"};
    // Top plus bottom against the default height of 396: 171 + 27 = 198, exactly half, is kept.
    QTest::newRow("margins leaving half the paper")
        << QStringList{"Printing/TMargin", "171", "Printing/BMargin", "27"}
        << QStringList{"Printing/TMargin", "171", "Printing/BMargin", "27"};
    // 172 + 27 = 199 is over half of 396, so all four margins fall back, even the left margin of
    // 9, which reads 18.
    QTest::newRow("margins leaving less than half the paper: all four defaults")
        << QStringList{"Printing/LMargin", "9", "Printing/TMargin", "172", "Printing/BMargin", "27"}
        << QStringList{"Printing/LMargin", "18", "Printing/TMargin", "18", "Printing/BMargin", "27"};
    QTest::newRow("largest sign set and styles")
        << QStringList{"Options/AlternateChrs", "2", "Options/HorizDivisionStyle", "1",
                       "Options/VertDivisionStyle", "1", "Options/AnswerColor", "2"}
        << QStringList{"Options/AlternateChrs", "2", "Options/HorizDivisionStyle", "1",
                       "Options/VertDivisionStyle", "1", "Options/AnswerColor", "2"};
    // One past each largest value, or below zero, reads 0.
    QTest::newRow("one past the sets and styles")
        << QStringList{"Options/AlternateChrs", "3", "Options/HorizDivisionStyle", "2",
                       "Options/VertDivisionStyle", "-1", "Options/AnswerColor", "3"}
        << QStringList{"Options/AlternateChrs", "0", "Options/HorizDivisionStyle", "0",
                       "Options/VertDivisionStyle", "0", "Options/AnswerColor", "0"};
    QTest::newRow("credit line of 60 characters") << QStringList{"Options/CR", QString(60, QLatin1Char('c'))}
                                                  << QStringList{"Options/CR", QString(60, QLatin1Char('c'))};
    // The credit line is cut to 60 characters, not rejected.
    QTest::newRow("credit line of 61 characters is cut") << QStringList{"Options/CR", QString(61, QLatin1Char('c'))}
                                                         << QStringList{"Options/CR", QString(60, QLatin1Char('c'))};
    QTest::newRow("paths of 4096 characters")
        << QStringList{"Options/CustomQuotesPath", path4096, "MRU/FileName3", path4096}
        << QStringList{"Options/CustomQuotesPath", path4096, "MRU/FileName3", path4096};
    // Over 4096 characters a path reads empty, the default, in both the options and the recent
    // files.
    QTest::newRow("paths of 4097 characters")
        << QStringList{"Options/CustomQuotesPath", path4096 + "p", "MRU/FileName3", path4096 + "p"}
        << QStringList{"Options/CustomQuotesPath", "", "MRU/FileName3", ""};
    // The copy counts are checked with SavePrintSettings stored as 1.
    QTest::newRow("saved copies at the edges")
        << QStringList{"Printing/SavePrintSettings", "1", "Printing/PrintWSCopies", "99", "Printing/PrintAKCopies", "0"}
        << QStringList{"Printing/PrintWSCopies", "99", "Printing/PrintAKCopies", "0"};
    // The counts are kept as the texts stored, so " 3" and "00" read back unchanged.
    QTest::newRow("saved copies as the boxes held them")
        << QStringList{"Printing/SavePrintSettings", "1", "Printing/PrintWSCopies", " 3", "Printing/PrintAKCopies", "00"}
        << QStringList{"Printing/PrintWSCopies", " 3", "Printing/PrintAKCopies", "00"};
    // Three digits or a sign make a count fall back to "1".
    QTest::newRow("saved copies past the boxes")
        << QStringList{"Printing/SavePrintSettings", "1", "Printing/PrintWSCopies", "100", "Printing/PrintAKCopies", "-1"}
        << QStringList{"Printing/PrintWSCopies", "1", "Printing/PrintAKCopies", "1"};
}

void TestSettings::rangeEdges()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    m_store->storeAll(pairs(stored));
    const QMap<QString, QString> read = readApplicationKeys();
    const QMap<QString, QString> wanted = pairs(expected);
    QStringList wrong;
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        // Every expected path must be a key the program reads; otherwise the row names a key that
        // is never checked.
        QVERIFY2(read.contains(it.key()), qPrintable(it.key()));
        if (read.value(it.key()) != it.value())
            wrong << mismatch(it.key(), read.value(it.key()), it.value());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestSettings::operationSigns_data()
{
    // Each row is a sign set and a horizontal division style, with the three signs SignsFor must
    // give.
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("horizStyle");
    QTest::addColumn<QString>("times");
    QTest::addColumn<QString>("minus");
    QTest::addColumn<QString>("division");
    QTest::newRow("set 0") << 0 << 0 << QString(QChar(0xD7)) << QString(QChar(0x2013)) << QString(QChar(0xF7));
    // Style 1 swaps the division sign for a colon; the times and minus signs stay as they were.
    QTest::newRow("set 0 colon") << 0 << 1 << QString(QChar(0xD7)) << QString(QChar(0x2013)) << ":";
    QTest::newRow("set 1") << 1 << 0 << "x" << "-" << QString(QChar(0xF7));
    QTest::newRow("set 2") << 2 << 0 << "x" << "-" << "/";
    QTest::newRow("set 2 colon") << 2 << 1 << "x" << "-" << ":";
    // An unknown set gives empty text for all three signs.
    QTest::newRow("unknown set") << 3 << 0 << "" << "" << "";
}

void TestSettings::operationSigns()
{
    QFETCH(int, set);
    QFETCH(int, horizStyle);
    const OperationSigns signs = SignsFor(int16_t(set), int16_t(horizStyle));
    // QTEST fetches the named column and compares it with the first argument.
    QTEST(signs.Times, "times");
    QTEST(signs.Minus, "minus");
    QTEST(signs.Division, "division");
}

void TestSettings::foldersAreFilled()
{
    // GetFolders fills AppSettings.Folders.
    GetFolders();
    // My Documents lies in the Documents folder under the TempStore path, and the folder exists
    // afterwards.
    QCOMPARE(AppSettings.Folders.MyDocs, m_store->path() + QStringLiteral("/Documents"));
    QVERIFY(QDir(AppSettings.Folders.MyDocs).exists());
    // The temp folder ends with a slash, so file names can be appended to it directly.
    QVERIFY(AppSettings.Folders.Temp.endsWith(QLatin1Char('/')));
}

void TestSettings::writesAreGatheredIntoOne()
{
    // A large store: every write rewrites all of it.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/Pemberlane/Tallymoor.conf");
    const QString key = QStringLiteral("Software\\Pemberlane\\Tallymoor\\Options");
    CreateKey(key);
    // Flushing once first makes the file exist, so there is a stamp to compare against.
    QCOMPARE(FlushStore(), StoreSuccess);
    // The stamp is the inode and the size: replacing the file or changing its length changes it. A
    // missing file gives an empty stamp.
    const auto stamp = [&file] {
        struct stat info;
        return ::stat(QFile::encodeName(file).constData(), &info) == 0
                   ? QString::number(info.st_ino) + QLatin1Char(':') + QString::number(info.st_size)
                   : QString();
    };
    const QString before = stamp();
    QVERIFY(!before.isEmpty());
    // 200 writes, each of which would rewrite the whole store if it went to disk at once.
    for (int i = 0; i < 200; ++i)
        QCOMPARE(SetValue(key, QStringLiteral("Value%1").arg(i), QStringLiteral("text %1").arg(i)), StoreSuccess);
    // Read at once, written not yet.
    QCOMPARE(QueryValue(key, QStringLiteral("Value199")).text, QStringLiteral("text 199"));
    // The stamp is unchanged, so none of the 200 writes has reached the file.
    QCOMPARE(stamp(), before);
    // A single flush writes all of them together.
    QCOMPARE(FlushStore(), StoreSuccess);
    QVERIFY(stamp() != before);
    // The raw store holds the last value, confirming the flush wrote the whole batch.
    QCOMPARE(m_store->storedText(QStringLiteral("Options"), QStringLiteral("Value199")), QStringLiteral("text 199"));
    // Nothing changed since: nothing written.
    const QString written = stamp();
    QCOMPARE(FlushStore(), StoreSuccess);
    // A flush with no pending changes leaves the file untouched.
    QCOMPARE(stamp(), written);

    // Another program changes the file: the next read sees it.
    QFile other(file);
    QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Append));
    other.write("\n[Other]\nFromElsewhere=yes\n");
    other.close();
    // The read sees the appended group with no flush or reload called by the test.
    QCOMPARE(QueryValue(QStringLiteral("Software\\Pemberlane\\Tallymoor\\Other"), QStringLiteral("FromElsewhere")).text,
             QStringLiteral("yes"));
}

// Runs under a QCoreApplication, since no test here needs widgets.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
