/*
 * Checks how one worksheet branch of the settings store reads into a worksheet's settings and how
 * closing writes it back, using the Quick Facts branch. Each test gets a new TempStore from
 * init(), seeds keys into it, then calls QueryRegistryWorksheet or SaveWorksheetSettings and
 * compares the result. worksheetKeys lists each key the read touches, with its kind and a lambda
 * that shows the read member as text. readWorksheetKeys turns a read into a map from path to that
 * text, so the garbage and range tests can compare many keys in one pass. Mismatches are collected
 * and reported together rather than stopping at the first.
 */
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "settings/store.h"
#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"
#include "support/storegarbage.h"
#include "support/tempstore.h"

#include <QtTest>

#include <functional>
#include <vector>

namespace {

// How a key's value reads back when garbage was stored in it.
enum class Kind {
    Number,  // out of range or no number: the default
    Choice,  // one of a few texts, spelled exactly; anything else: the default
    Flag,    // any number is a Boolean (non-zero True); other texts: the default
    Size,    // a size text of the table; other texts: the default
    Name,    // any text up to 128 characters; a longer one: the default
    Path,    // any text up to 4096 characters; a longer one: the default
    Caption, // any text, cut to the editor's limit for the label
    Fixed,   // whatever is stored (label 7 is the credit line)
};

// One key of the branch: where it lives, how garbage in it reads back, and how to show the member
// it fills.
struct StoreKey {
    QString path;  // "subkey/name" below the worksheet's branch
    Kind kind;
    // Bound by reference to a member of one clsWorkSheetSettings, so it may only be called while
    // that object lives.
    std::function<QString()> shown;
    int maxLength = 0;  // of a caption
};

// Goes through double so a float such as 8.25f shows as "8.25", the same text the tables in
// rangeEdges_data use.
QString shown(float value) { return QString::number(double(value)); }
QString shown(int value) { return QString::number(value); }
// "true" and "false" are the texts the garbage test expects for a Flag key that took a number.
QString shown(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Every key the program reads from a worksheet branch, and how its member
// of ws shows after a read.
std::vector<StoreKey> worksheetKeys(clsWorkSheetSettings& ws)
{
    // References to the parts of ws, captured by the lambdas below, so each lambda reads the live
    // member after QueryRegistryWorksheet has filled it.
    clsFont& f = ws.Font();
    clsLines& l = ws.Lines();
    clsHdrFtr& hf = ws.HdrFtr();
    clsHeaderFooterGeneral& g = hf.General();
    clsHeaderFooterPicture& pic = hf.Picture();
    // Nineteen fixed keys here; the loop adds thirty label keys, so the list holds 49 in all.
    std::vector<StoreKey> keys = {
        {"Font/Name", Kind::Name, [&f] { return f.strName; }},
        {"Font/Size", Kind::Size, [&f] { return shown(f.sngSize); }},
        {"Font/Color", Kind::Number, [&f] { return shown(f.lngColor); }},
        {"Page/Numbering", Kind::Number, [&ws] { return shown(ws.Page().intNumbering); }},
        {"Lines/BorderWidth", Kind::Number, [&l] { return shown(l.intBorderWidth); }},
        {"Lines/PrintWidth", Kind::Number, [&l] { return shown(l.intPrintWidth); }},
        {"Lines/Color", Kind::Number, [&l] { return shown(l.lngColor); }},
        {"HdrFtr/Picture/Visible", Kind::Flag, [&pic] { return shown(pic.blnVisible); }},
        {"HdrFtr/Picture/Left", Kind::Flag, [&pic] { return shown(pic.blnLeft); }},
        {"HdrFtr/Picture/Path", Kind::Path, [&pic] { return pic.strPath; }},
        {"HdrFtr/General/Font", Kind::Name, [&g] { return g.strFontName; }},
        {"HdrFtr/General/FontColor", Kind::Number, [&g] { return shown(g.lngFontColor); }},
        {"HdrFtr/General/LineColor", Kind::Number, [&g] { return shown(g.lngLineColor); }},
        {"HdrFtr/General/LineStyle", Kind::Number, [&g] { return shown(g.intLineStyle); }},
        {"HdrFtr/General/LinePrintWidth", Kind::Number, [&g] { return shown(g.intLinePrintWidth); }},
        {"HdrFtr/General/AutoDate", Kind::Flag, [&g] { return shown(g.blnAutoDate); }},
        {"HdrFtr/General/AutoQuote", Kind::Flag, [&g] { return shown(g.blnAutoQuote); }},
        {"HdrFtr/General/QuoteType", Kind::Choice, [&g] { return g.strQuoteType; }},
        {"HdrFtr/General/DateField", Kind::Number, [&g] { return shown(g.intDateField); }},
    };
    // Ten labels, 0 to 9, three keys each; captions 0 to 6 may hold 300 characters, 7 to 9 only
    // 60, and label 7's caption is Fixed because it is always the credit line.
    for (int i = 0; i <= 9; ++i) {
        clsHeaderFooterLabels& label = hf.Labels(i);
        keys.push_back({QStringLiteral("HdrFtr/Labels/Caption%1").arg(i), i == 7 ? Kind::Fixed : Kind::Caption,
                        [&label] { return label.strCaption; }, i <= 6 ? 300 : 60});
        keys.push_back({QStringLiteral("HdrFtr/Labels/Visible%1").arg(i), Kind::Flag,
                        [&label] { return shown(label.blnVisible); }});
        keys.push_back({QStringLiteral("HdrFtr/Labels/FontSize%1").arg(i), Kind::Size,
                        [&label] { return shown(label.sngFontSize); }});
    }
    return keys;
}

// Reads the Quick Facts branch into a new window's settings, as its load
// does, and shows every key.
QMap<QString, QString> readWorksheetKeys()
{
    // A fresh object on each call, so no earlier read can leak into this one.
    clsWorkSheetSettings ws;
    // Presets the size the way the window does, so an unstored or refused size compares against
    // the same value the program would show.
    ws.Font().sngSize = 8.25f;  // as the window sets it before reading
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    QMap<QString, QString> values;
    for (const StoreKey& key : worksheetKeys(ws))
        values.insert(key.path, key.shown());
    return values;
}

// Pairs of a path below the Quick Facts branch and a text, as the table
// rows list them, as paths of the store.
QMap<QString, QString> branchPairs(const QStringList& list, const QString& prefix)
{
    // Keys are inserted as prefix plus path, so QuickFactsBranch gives store paths and an empty
    // prefix gives the paths the read map uses.
    QMap<QString, QString> map;
    // Steps by pairs; with an odd count the last text has no partner and is dropped.
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        map.insert(prefix + list.at(i), list.at(i + 1));
    return map;
}

// Ends in a slash, so prefixing it to a key path such as "Font/Name" gives the full store path.
const QString QuickFactsBranch = QStringLiteral("Worksheets/QuickFacts/");

QString mismatch(const QString& path, const QString& actual, const QString& expected)
{
    // Both texts are cut to 40 characters so a 4096-character path does not flood the failure
    // message.
    return QStringLiteral("%1 read \"%2\", not \"%3\"").arg(path, actual.left(40), expected.left(40));
}

}  // namespace

class TestWorksheetStore : public QObject {
    Q_OBJECT

private slots:
    // The store is made before the global settings are read, so every test starts from the globals
    // as read from an empty store.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        QueryRegistrySettings();
    }
    // Drops the store after each test, so no seeded key reaches the next one.
    void cleanup() { m_store.reset(); }

    void emptyStoreGivesTheDefaults();
    void storedSizes_data();
    void storedSizes();
    void creditLineIsAlwaysThePreference();
    void closingWritesWhatThePageShowed();
    void textsThatDoNotConvertGiveDefaults();
    void garbageGivesTheDefaults_data();
    void garbageGivesTheDefaults();
    void rangeEdges_data();
    void rangeEdges();

private:
    // What the page would show with every label at its default caption, size and visibility; the
    // save test changes a few entries and passes it in.
    static ShownHeaderFooter shownDefaults()
    {
        ShownHeaderFooter labels;
        for (int i = 0; i <= 9; ++i)
            labels[size_t(i)] = {DefaultLabelCaption(i), DefaultLabelSize(i), DefaultLabelVisible(i)};
        return labels;
    }
    std::unique_ptr<TempStore> m_store;
};

// Reads from an empty store; every member must take its built-in default.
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
    // Label 7 is not stored text but the credit line from the global options.
    QCOMPARE(ws.HdrFtr().Labels(7).strCaption, AppSettings.Options.CR);
    for (int i = 0; i <= 9; ++i)
        QCOMPARE(ws.HdrFtr().Labels(i).blnVisible, i != 2 && i != 3 && i != 8);
    QCOMPARE(ws.HdrFtr().Labels(4).sngFontSize, 9.75f);
    QCOMPARE(ws.HdrFtr().Labels(5).sngFontSize, 4.5f);
    // Reading falls back to defaults without creating the branch in the store.
    QVERIFY(!KeyExists(RegistryRoot + QStringLiteral("\\Worksheets")));  // reading never writes
}

// A stored "22" reads as 11.25 on the page; "8.25", "825" and "abc" all read 8.25.
void TestWorksheetStore::storedSizes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<float>("page");
    QTest::newRow("22") << "22" << 11.25f;
    QTest::newRow("8.25") << "8.25" << 8.25f;
    QTest::newRow("825") << "825" << 8.25f;
    QTest::newRow("abc") << "abc" << 8.25f;
}

// Unlike readWorksheetKeys, the size is not preset here, so each row shows what the read alone
// leaves in the member.
void TestWorksheetStore::storedSizes()
{
    QFETCH(QString, stored);
    m_store->store(QStringLiteral("Worksheets/QuickFacts/Font"), QStringLiteral("Size"), stored);
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    QTEST(ws.Font().sngSize, "page");
}

// A stored credit caption is ignored while other stored captions still apply.
void TestWorksheetStore::creditLineIsAlwaysThePreference()
{
    m_store->store(QStringLiteral("Worksheets/QuickFacts/HdrFtr/Labels"), QStringLiteral("Caption7"),
                   QStringLiteral("Old credit"));
    m_store->store(QStringLiteral("Worksheets/QuickFacts/HdrFtr/Labels"), QStringLiteral("Caption4"),
                   QStringLiteral("Fractions Friday"));
    // Set after init() read the globals, so only this value can reach label 7.
    AppSettings.Options.CR = QStringLiteral("Room 12, Maple School");
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    QCOMPARE(ws.HdrFtr().Labels(7).strCaption, QStringLiteral("Room 12, Maple School"));
    QCOMPARE(ws.HdrFtr().Labels(4).strCaption, QStringLiteral("Fractions Friday"));
}

// Seeds another type's branch first, so the end of the test can show that saving Quick Facts left
// it alone.
void TestWorksheetStore::closingWritesWhatThePageShowed()
{
    m_store->store(QStringLiteral("Worksheets/HundredTable/Font"), QStringLiteral("Name"), QStringLiteral("Courier"));
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    // A page size of 11.25 is written as the size text "22", the reverse of the storedSizes row.
    ws.Font().sngSize = 11.25f;  // the size box shows 22
    ws.Font().strName = QStringLiteral("Times New Roman");
    ws.Page().intNumbering = 2;
    ShownHeaderFooter shown = shownDefaults();
    shown[1].caption = QStringLiteral("March 7");
    shown[5].caption = QStringLiteral("What has hands but cannot clap? A clock!");
    // A page size of 12 for label 4 is written as "24", as checked below.
    shown[4].pageFontSize = 12;
    // Captions, sizes and visibility come from the shown labels, not from ws.
    SaveWorksheetSettings(ws, QStringLiteral("QuickFacts"), shown);

    const QString font = QStringLiteral("Worksheets/QuickFacts/Font");
    QCOMPARE(m_store->storedText(font, QStringLiteral("Size")), QStringLiteral("22"));
    QCOMPARE(m_store->storedText(font, QStringLiteral("Name")), QStringLiteral("Times New Roman"));
    const QString labels = QStringLiteral("Worksheets/QuickFacts/HdrFtr/Labels");
    QCOMPARE(m_store->storedText(labels, QStringLiteral("Caption1")), QStringLiteral("March 7"));
    QCOMPARE(m_store->storedText(labels, QStringLiteral("FontSize4")), QStringLiteral("24"));
    // Label 2 is hidden by default and its visibility is written as "0"; a true flag such as
    // AutoQuote is written as "-1".
    QCOMPARE(m_store->storedText(labels, QStringLiteral("Visible2")), QStringLiteral("0"));
    QCOMPARE(m_store->storedText(QStringLiteral("Worksheets/QuickFacts/HdrFtr/General"), QStringLiteral("AutoQuote")),
             QStringLiteral("-1"));

    // A second read with the window's preset must give back what was saved.
    clsWorkSheetSettings next;
    next.Font().sngSize = 8.25f;
    QueryRegistryWorksheet(next, QStringLiteral("QuickFacts"));
    QCOMPARE(next.Font().sngSize, 11.25f);
    QCOMPARE(next.Page().intNumbering, int16_t(2));
    QCOMPARE(next.HdrFtr().Labels(5).strCaption, QStringLiteral("What has hands but cannot clap? A clock!"));
    // Another type's branch is untouched.
    QCOMPARE(m_store->storedText(QStringLiteral("Worksheets/HundredTable/Font"), QStringLiteral("Name")),
             QStringLiteral("Courier"));
    // The save did not write a size into the other branch, which was seeded with a name only.
    QCOMPARE(m_store->storedText(QStringLiteral("Worksheets/HundredTable/Font"), QStringLiteral("Size")), QString());
}

// A Number key with text that is not a number reads its default, while a Flag key holding "0"
// reads false instead of its default true.
void TestWorksheetStore::textsThatDoNotConvertGiveDefaults()
{
    m_store->store(QStringLiteral("Worksheets/QuickFacts/Page"), QStringLiteral("Numbering"), QStringLiteral("lots"));
    m_store->store(QStringLiteral("Worksheets/QuickFacts/HdrFtr/Picture"), QStringLiteral("Visible"), QStringLiteral("0"));
    clsWorkSheetSettings ws;
    QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
    QCOMPARE(ws.Page().intNumbering, int16_t(1));
    QVERIFY(!ws.HdrFtr().Picture().blnVisible);
}

// Rows come from AddStoreGarbageRows, which supplies the garbage and isNumber columns fetched
// below.
void TestWorksheetStore::garbageGivesTheDefaults_data()
{
    AddStoreGarbageRows();
}

void TestWorksheetStore::garbageGivesTheDefaults()
{
    QFETCH(QString, garbage);
    QFETCH(bool, isNumber);
    // Set before both reads, so the Fixed credit caption expects the same text in the defaults and
    // after the garbage.
    AppSettings.Options.CR = QStringLiteral("Room 12");
    // Defaults are read first, from the still-empty store, as the baseline each key falls back to.
    const QMap<QString, QString> defaults = readWorksheetKeys();
    // Only the paths and kinds are used here; the lambdas bound to this object are never called.
    clsWorkSheetSettings unused;
    const std::vector<StoreKey> keys = worksheetKeys(unused);
    QMap<QString, QString> everywhere;
    for (const StoreKey& key : keys)
        everywhere.insert(QuickFactsBranch + key.path, garbage);
    // Every key gets the same garbage at once, so one read checks them all.
    m_store->storeAll(everywhere);

    const QMap<QString, QString> read = readWorksheetKeys();
    QStringList wrong;
    for (const StoreKey& key : keys) {
        QString expected = defaults.value(key.path);
        // With empty garbage every key expects its default. Otherwise a Flag expects true if the
        // garbage is a number, a Caption expects the garbage cut to its limit, a Name or Path
        // expects the garbage if it fits in 128 or 4096 characters, and every other kind keeps the
        // default.
        if (!garbage.isEmpty()) {
            if (key.kind == Kind::Flag && isNumber)
                expected = QStringLiteral("true");
            else if (key.kind == Kind::Caption)
                expected = garbage.left(key.maxLength);
            else if ((key.kind == Kind::Name && garbage.size() <= 128)
                     || (key.kind == Kind::Path && garbage.size() <= 4096))
                expected = garbage;
        }
        // read holds every key, since readWorksheetKeys shows them all.
        const QString actual = read.value(key.path);
        if (actual != expected)
            wrong << mismatch(key.path, actual, expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// Each row stores a few values and checks only the keys it lists, so untouched keys do not matter.
void TestWorksheetStore::rangeEdges_data()
{
    // Stored values (path, text, ...) and what chosen keys then read
    // (path, shown value, ...), below the Quick Facts branch.
    QTest::addColumn<QStringList>("stored");
    // Same pair layout as stored, with paths as readWorksheetKeys names them.
    QTest::addColumn<QStringList>("expected");
    const QString name128(128, QLatin1Char('n'));
    const QString path4096(4096, QLatin1Char('p'));
    const QString text300(300, QLatin1Char('t'));
    const QString text60(60, QLatin1Char('f'));
    // The lowest value of each range reads back as stored.
    const QStringList lowest{"Page/Numbering", "0", "Lines/BorderWidth", "1", "Lines/PrintWidth", "2",
                             "Lines/Color", "0", "HdrFtr/General/LineStyle", "1",
                             "HdrFtr/General/LinePrintWidth", "2", "HdrFtr/General/DateField", "0",
                             "HdrFtr/Labels/FontSize4", "8"};
    QStringList lowestRead = lowest;
    // Except label 4's size: the text "8" reads 3.75 on the page.
    lowestRead.last() = "3.75";
    QTest::newRow("lowest of each range") << lowest << lowestRead;
    // The highest value of each range reads back as stored.
    const QStringList highest{"Page/Numbering", "2", "Lines/BorderWidth", "3", "Lines/PrintWidth", "16",
                              "Lines/Color", "16777215", "Font/Color", "16777215",
                              "HdrFtr/General/FontColor", "16777215", "HdrFtr/General/LineColor", "16777215",
                              "HdrFtr/General/LineStyle", "3", "HdrFtr/General/LinePrintWidth", "16",
                              "HdrFtr/General/DateField", "3", "Font/Size", "26"};
    QStringList highestRead = highest;
    // Except the font size: the text "26" reads 12.75.
    highestRead.last() = "12.75";
    QTest::newRow("highest of each range") << highest << highestRead;
    // One step below each range reads the default.
    QTest::newRow("one below each range")
        << QStringList{"Page/Numbering", "-1", "Lines/BorderWidth", "0", "Lines/PrintWidth", "0",
                       "Lines/Color", "-1", "HdrFtr/General/LineStyle", "0",
                       "HdrFtr/General/LinePrintWidth", "0", "HdrFtr/General/DateField", "-1"}
        << QStringList{"Page/Numbering", "1", "Lines/BorderWidth", "1", "Lines/PrintWidth", "4",
                       "Lines/Color", "0", "HdrFtr/General/LineStyle", "1",
                       "HdrFtr/General/LinePrintWidth", "4", "HdrFtr/General/DateField", "1"};
    // One step above each range reads the default. Lines/PrintWidth takes 18, the next even
    // number, so this row tests the range and not the odd-width rule of the row below.
    QTest::newRow("one above each range")
        << QStringList{"Page/Numbering", "3", "Lines/BorderWidth", "4", "Lines/PrintWidth", "18",
                       "Lines/Color", "16777216", "Font/Color", "16777216",
                       "HdrFtr/General/FontColor", "16777216", "HdrFtr/General/LineStyle", "4",
                       "HdrFtr/General/LinePrintWidth", "17", "HdrFtr/General/DateField", "4"}
        << QStringList{"Page/Numbering", "1", "Lines/BorderWidth", "1", "Lines/PrintWidth", "4",
                       "Lines/Color", "0", "Font/Color", "0", "HdrFtr/General/FontColor", "0",
                       "HdrFtr/General/LineStyle", "1", "HdrFtr/General/LinePrintWidth", "4",
                       "HdrFtr/General/DateField", "1"};
    // 3 lies inside the print width range but reads the default 4.
    QTest::newRow("odd printed width") << QStringList{"Lines/PrintWidth", "3"} << QStringList{"Lines/PrintWidth", "4"};
    // Texts outside the size table fall back to each label's own default: 9.75 for label 4 and 4.5
    // for label 5.
    QTest::newRow("no size of the table gives the label's own")
        << QStringList{"HdrFtr/Labels/FontSize4", "15", "HdrFtr/Labels/FontSize5", "27"}
        << QStringList{"HdrFtr/Labels/FontSize4", "9.75", "HdrFtr/Labels/FontSize5", "4.5"};
    QTest::newRow("each list of label 5")
        << QStringList{"HdrFtr/General/QuoteType", "Quotation"} << QStringList{"HdrFtr/General/QuoteType", "Quotation"};
    QTest::newRow("custom list") << QStringList{"HdrFtr/General/QuoteType", "Custom"}
                                 << QStringList{"HdrFtr/General/QuoteType", "Custom"};
    // A choice must be spelled exactly; "riddles" reads the default "Riddle".
    QTest::newRow("a list by another spelling") << QStringList{"HdrFtr/General/QuoteType", "riddles"}
                                                << QStringList{"HdrFtr/General/QuoteType", "Riddle"};
    // Texts of exactly the limit are kept: 128 for names, 4096 for the path, 300 and 60 for
    // captions.
    const QStringList longest{"Font/Name", name128, "HdrFtr/General/Font", name128, "HdrFtr/Picture/Path", path4096,
                              "HdrFtr/Labels/Caption6", text300, "HdrFtr/Labels/Caption9", text60};
    QTest::newRow("longest texts") << longest << longest;
    // One character more and names fall back to "Arial" and the path to empty, while captions are
    // cut to their limit rather than dropped.
    QTest::newRow("one character more")
        << QStringList{"Font/Name", name128 + "n", "HdrFtr/General/Font", name128 + "n",
                       "HdrFtr/Picture/Path", path4096 + "p", "HdrFtr/Labels/Caption6", text300 + "t",
                       "HdrFtr/Labels/Caption9", text60 + "f"}
        << QStringList{"Font/Name", "Arial", "HdrFtr/General/Font", "Arial", "HdrFtr/Picture/Path", "",
                       "HdrFtr/Labels/Caption6", text300, "HdrFtr/Labels/Caption9", text60};
}

// Seeds the row's pairs as full store paths, reads, then compares only the listed keys.
void TestWorksheetStore::rangeEdges()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    m_store->storeAll(branchPairs(stored, QuickFactsBranch));
    const QMap<QString, QString> read = readWorksheetKeys();
    const QMap<QString, QString> wanted = branchPairs(expected, QString());
    QStringList wrong;
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        // A listed path that readWorksheetKeys does not know fails by name, so a mistyped path in
        // the table cannot pass unchecked.
        QVERIFY2(read.contains(it.key()), qPrintable(it.key()));
        if (read.value(it.key()) != it.value())
            wrong << mismatch(it.key(), read.value(it.key()), it.value());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestWorksheetStore)
#include "tst_worksheetstore.moc"
