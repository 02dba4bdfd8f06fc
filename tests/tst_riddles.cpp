/*
 * Tests cover the riddles and quotations drawn for the header, the custom quotations file with its
 * editable list, and the one-byte code page that file is written in. Two globals are shared across
 * tests: AppSettings.Options.CustomQuotesPath and CustomQuotes. init clears both and reseeds the
 * random source before every test, and gives each test a fresh temporary folder. OpenCustomQuotes
 * reads the file named by the path into CustomQuotes, as its lines plus one empty trailing
 * element, and RandomCustomQuote draws from that. CustomQuoteList is the editing side, with load,
 * add, removeRows, setEntry and save, while changed() tracks unsaved edits. FromWindows1252 and
 * ToWindows1252 are checked byte by byte and across the whole basic plane.
 */
#include "common/windows1252.h"
#include "headerfooter/customquotelist.h"
#include "headerfooter/riddledata.h"
#include "headerfooter/riddles.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "settings/worksheetsettings.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>


namespace {
// Turns a C array of count UTF-8 strings into a QStringList, so the built-in tables can be
// compared with QString results; count must not exceed the array's length.
QStringList texts(const char* const* list, int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(QString::fromUtf8(list[i]));
    return result;
}

// Returns the whole file, or the marker "<unreadable>" when it cannot be opened, so a test can
// tell an empty file apart from one it may not read.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes the bytes exactly as given, since the file is not opened in text mode and line endings
// are not translated; a failed check here marks the test failed but only returns from this helper,
// so the caller carries on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
}  // namespace

class TestRiddles : public QObject {
    Q_OBJECT

private slots:
    void init();

    void builtInLists_data();
    void builtInLists();
    void examplesArePresent_data();
    void examplesArePresent();
    void randomPicksCoverTheList_data();
    void randomPicksCoverTheList();
    void headerDrawsTheKindItsSettingsName_data();
    void headerDrawsTheKindItsSettingsName();

    void customLines_data();
    void customLines();
    void customDrawsEachLineEvenly();
    void noCustomFileGivesEmptyText();
    void emptyFileGivesEmptyText();
    void blankPathChangesNothing();
    void vanishedFileForgetsPathAndKeepsList();
    void missingFileIsCreatedEmpty();
    void unreadableFileGivesNoEntries();
    void fileLimits_data();
    void fileLimits();
    void writtenFileReadsBack();

    void listAddsTrimmedText_data();
    void listAddsTrimmedText();
    void listRemovesRows_data();
    void listRemovesRows();
    void listLoadLeavesOutBlankLines();
    void listKeepsItsEntriesWhenAFileCannotBeRead();
    void listSavesCodePageLinesAndReadsThemBack();
    void listSaveThatFailsKeepsTheOldFile();

    void codePageDecodesEveryByte_data();
    void codePageDecodesEveryByte();
    void codePageRoundTripsAllBytes();
    void codePageWritesQuestionMarks_data();
    void codePageWritesQuestionMarks();
    void codePageEncodesExactlyItsImage();

private:
    // Every path a test uses lies in m_dir, which init makes anew for each test and which is
    // removed with it, so no test sees another's files.
    QString filePath(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRiddles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The path and list are globals that OpenCustomQuotes and the draws both read and write, so
    // they are cleared here to keep one test's file out of the next.
    AppSettings.Options.CustomQuotesPath.clear();
    CustomQuotes.reset();
    // A fixed seed makes every test's draws the same on each run; randomPicksCoverTheList reseeds
    // with this same number to replay its first draws.
    SeedRandom(20261212u);
}

void TestRiddles::builtInLists_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shape");
    // A riddle is a question with its answer, a knock-knock joke or a
    // tongue twister; a quotation is the saying, " - ", the author and the
    // years where known.
    QTest::newRow("riddles") << texts(RiddleTexts, RiddleCount) << 158
                             << QStringLiteral(R"(^(Tongue Twister: .+[.!]|.+\? .+[.!?])$)");
    QTest::newRow("quotations")
        << texts(QuotationTexts, QuotationCount) << 102
        << QStringLiteral(R"(^.+[.!?] - [A-Z][A-Za-z.,' -]+[a-z.]( \(\d+-\d+( B\.C\.)?\))?$)");
}

void TestRiddles::builtInLists()
{
    QFETCH(QStringList, list);
    QFETCH(int, count);
    QFETCH(QString, shape);
    QCOMPARE(list.size(), count);
    // A set drops duplicates, so a set the size of the list means no text appears twice.
    QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), count);
    const QRegularExpression pattern(shape);
    for (const QString& text : list) {
        QVERIFY2(pattern.match(text).hasMatch(), qPrintable(text));
        // Plain printable ASCII: the texts go through one-byte files unchanged.
        for (const QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, qPrintable(text));
        // No leading or trailing blanks here, and no double spaces inside in the next check.
        QCOMPARE(text.trimmed(), text);
        QVERIFY2(!text.contains(QStringLiteral("  ")), qPrintable(text));
    }
}

void TestRiddles::examplesArePresent_data()
{
    QTest::addColumn<bool>("riddle");
    QTest::addColumn<QString>("text");
    QTest::newRow("coin") << true << QStringLiteral("What has a head and a tail but no body? A coin!");
    QTest::newRow("six") << true << QStringLiteral("Why was six afraid of seven? Because seven, eight, nine!");
    QTest::newRow("apes") << true << QStringLiteral("Tongue Twister: Eight apes ate eight apples.");
    QTest::newRow("ocean") << true << QStringLiteral("Why didn't the ocean say hello? Because it waves.");
    QTest::newRow("Virgil") << false
                            << QStringLiteral("They are able because they think they are able. - Virgil (70-19 B.C.)");
    QTest::newRow("Colton") << false
                            << QStringLiteral("When you have nothing to say, say nothing. - Charles Caleb Colton (1780-1832)");
    QTest::newRow("Descartes")
        << false
        << QStringLiteral("It is not enough to have a good mind. The main thing is to use it well. - Rene Descartes (1596-1650)");
}

void TestRiddles::examplesArePresent()
{
    QFETCH(bool, riddle);
    QFETCH(QString, text);
    // The row's flag picks the built-in table, and the text must be an exact member of it.
    const QStringList list =
        riddle ? texts(RiddleTexts, RiddleCount) : texts(QuotationTexts, QuotationCount);
    QVERIFY(list.contains(text));
}

void TestRiddles::randomPicksCoverTheList_data()
{
    QTest::addColumn<bool>("riddle");
    QTest::newRow("riddles") << true;
    QTest::newRow("quotations") << false;
}

void TestRiddles::randomPicksCoverTheList()
{
    QFETCH(bool, riddle);
    const QStringList list =
        riddle ? texts(RiddleTexts, RiddleCount) : texts(QuotationTexts, QuotationCount);
    // One lambda serves both rows, so the loop and the replay below draw from the same source.
    auto draw = [riddle] { return riddle ? RandomRiddle() : RandomQuotation(); };

    QSet<QString> seen;
    QStringList firstRun;
    // Thirty draws per entry, which for the 158 riddles is 4740 draws, and every text must come up
    // at least once; a draw that can never reach part of the list fails the size check below.
    for (int i = 0; i < list.size() * 30; ++i) {
        const QString text = draw();
        QVERIFY2(list.contains(text), qPrintable(text));
        seen.insert(text);
        // The first 20 draws are kept so they can be replayed in order after reseeding.
        if (i < 20)
            firstRun.append(text);
    }
    QCOMPARE(seen.size(), list.size());

    // The fresh seeding before every draw keeps a fixed test seed repeatable.
    SeedRandom(20261212u);
    // After reseeding with init's seed, the next 20 draws must equal the kept ones one for one,
    // which holds only if a draw depends on the seed alone.
    for (const QString& expected : firstRun)
        QCOMPARE(draw(), expected);
}

void TestRiddles::headerDrawsTheKindItsSettingsName_data()
{
    QTest::addColumn<bool>("autoQuote");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("list");  // what the draw comes from; empty: nothing drawn
    QTest::newRow("riddle") << true << "Riddle" << "riddles";
    QTest::newRow("quotation") << true << "Quotation" << "quotations";
    QTest::newRow("custom") << true << "Custom" << "custom";
    // A quote type the header does not know gives no draw; the next row shows a known type also
    // gives none when blnAutoQuote is off.
    QTest::newRow("another kind") << true << "Proverb" << "";
    QTest::newRow("not drawn by the header") << false << "Riddle" << "";
}

void TestRiddles::headerDrawsTheKindItsSettingsName()
{
    QFETCH(bool, autoQuote);
    QFETCH(QString, type);
    QFETCH(QString, list);
    // One line plus the empty trailing element that OpenCustomQuotes would add, so a custom draw
    // can only give that one line.
    CustomQuotes = QStringList{"the one custom line", ""};
    clsHeaderFooterGeneral general;
    general.blnAutoQuote = autoQuote;
    general.strQuoteType = type;
    // An empty optional means nothing was drawn; otherwise the text must come from the list the
    // row names.
    const std::optional<QString> drawn = DrawHeaderQuote(general);
    if (list.isEmpty()) {
        QVERIFY(!drawn);
        return;
    }
    QVERIFY(drawn);
    const QStringList source = list == QLatin1String("riddles")      ? texts(RiddleTexts, RiddleCount)
                               : list == QLatin1String("quotations") ? texts(QuotationTexts, QuotationCount)
                                                                     : QStringList{"the one custom line"};
    QVERIFY2(source.contains(*drawn), qPrintable(*drawn));
}

void TestRiddles::customLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    // CR LF, LF alone and CR alone each end a line; a final line ending adds no entry; blank lines
    // and blanks inside a line are kept; bytes above 0x7F are decoded through the code page.
    QTest::newRow("three lines") << QByteArray("one\r\ntwo\r\nthree") << QStringList{"one", "two", "three"};
    QTest::newRow("final line ending adds nothing")
        << QByteArray("one\r\ntwo\r\nthree\r\n") << QStringList{"one", "two", "three"};
    QTest::newRow("blank line in the middle")
        << QByteArray("one\r\n\r\nthree\r\n") << QStringList{"one", "", "three"};
    QTest::newRow("only a line ending") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("blank last line") << QByteArray("one\r\n\r\n") << QStringList{"one", ""};
    QTest::newRow("blanks kept") << QByteArray("  spaced out  \r\n") << QStringList{"  spaced out  "};
    QTest::newRow("code page letters")
        << QByteArray("Caf\xe9 au lait \x97 na\xefve\r\n\x93Quoted\x94 \x80 5\r\n")
        << QStringList{QStringLiteral(u"Café au lait — naïve"), QStringLiteral(u"“Quoted” € 5")};
    QTest::newRow("line feeds alone") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("carriage returns alone") << QByteArray("one\rtwo") << QStringList{"one", "two"};
}

void TestRiddles::customLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    const QString path = filePath(QStringLiteral("Custom Quotes.txt"));
    writeBytes(path, bytes);
    AppSettings.Options.CustomQuotesPath = path;

    OpenCustomQuotes();
    QVERIFY(CustomQuotes.has_value());
    // Bounds 0 to the number of lines: the lines, then one empty element.
    QCOMPARE(*CustomQuotes, entries + QStringList{QString()});
    // A file read without trouble leaves the path setting as it was.
    QCOMPARE(AppSettings.Options.CustomQuotesPath, path);
}

void TestRiddles::customDrawsEachLineEvenly()
{
    const QString path = filePath(QStringLiteral("three.txt"));
    // The middle line is empty, so the list holds "first", "", "third" and then the trailing empty
    // element.
    writeBytes(path, "first\r\n\r\nthird\r\n");
    AppSettings.Options.CustomQuotesPath = path;
    OpenCustomQuotes();

    QMap<QString, int> counts;
    // 3000 draws over three lines average 1000 each; with one draw in three, the spread is about
    // 26, so the 900 to 1100 window below sits nearly four spreads from the mean, and the fixed
    // seed makes the outcome repeatable.
    const int draws = 3000;
    for (int i = 0; i < draws; ++i)
        ++counts[RandomCustomQuote()];
    // The empty middle line is drawn like any other; the empty element
    // after the last line never is, so "" counts only the middle line.
    QCOMPARE(counts.keys(), (QList<QString>{"", "first", "third"}));
    for (const int count : counts)
        QVERIFY2(count > 900 && count < 1100, qPrintable(QString::number(count)));
}

void TestRiddles::noCustomFileGivesEmptyText()
{
    // init cleared the path, so there is no file: CustomQuotes stays without a value and a custom
    // draw gives empty text.
    OpenCustomQuotes();
    QVERIFY(!CustomQuotes.has_value());
    QCOMPARE(RandomCustomQuote(), QString());
}

void TestRiddles::emptyFileGivesEmptyText()
{
    const QString path = filePath(QStringLiteral("empty.txt"));
    writeBytes(path, QByteArray());
    AppSettings.Options.CustomQuotesPath = path;
    OpenCustomQuotes();
    // An empty file gives only the trailing element, so there is no line to draw and the draw
    // gives empty text.
    QCOMPARE(*CustomQuotes, QStringList{QString()});
    QCOMPARE(RandomCustomQuote(), QString());
}

void TestRiddles::blankPathChangesNothing()
{
    CustomQuotes = QStringList{"kept", ""};
    // A path of blanks only counts as no path: the earlier list is neither read over nor reset,
    // and the setting itself is not cleared.
    AppSettings.Options.CustomQuotesPath = QStringLiteral("   ");
    OpenCustomQuotes();
    QCOMPARE(*CustomQuotes, (QStringList{"kept", ""}));
    QCOMPARE(AppSettings.Options.CustomQuotesPath, QStringLiteral("   "));
}

void TestRiddles::vanishedFileForgetsPathAndKeepsList()
{
    const QString path = filePath(QStringLiteral("gone.txt"));
    writeBytes(path, "still here\r\n");
    AppSettings.Options.CustomQuotesPath = path;
    OpenCustomQuotes();
    QVERIFY(QFile::remove(path));

    // The file is gone now, so this second open clears the path setting but keeps the list read
    // before.
    OpenCustomQuotes();
    QVERIFY(AppSettings.Options.CustomQuotesPath.isEmpty());
    QCOMPARE(*CustomQuotes, (QStringList{"still here", ""}));
    QVERIFY(!QFile::exists(path));

    // A folder is not a quotations file either.
    AppSettings.Options.CustomQuotesPath = m_dir->path();
    // A folder is handled like a vanished file: the path is forgotten and the list is kept.
    OpenCustomQuotes();
    QVERIFY(AppSettings.Options.CustomQuotesPath.isEmpty());
    QCOMPARE(*CustomQuotes, (QStringList{"still here", ""}));
}

void TestRiddles::missingFileIsCreatedEmpty()
{
    const QString path = filePath(QStringLiteral("new.txt"));
    // A missing file is created empty and reads as no entries; ReadCustomQuotesFile adds no
    // trailing empty element, unlike CustomQuotes.
    QCOMPARE(ReadCustomQuotesFile(path), QStringList());
    QVERIFY(QFile::exists(path));
    QCOMPARE(readBytes(path), QByteArray());

    // Where no file can be made, there is simply nothing to read.
    const QString nowhere = filePath(QStringLiteral("no folder/new.txt"));
    // The parent folder does not exist, so nothing can be created and the result is still no
    // entries.
    QCOMPARE(ReadCustomQuotesFile(nowhere), QStringList());
    QVERIFY(!QFile::exists(nowhere));
}

void TestRiddles::unreadableFileGivesNoEntries()
{
    const QString path = filePath(QStringLiteral("locked.txt"));
    writeBytes(path, "secret\r\n");
    // Owner write only, so the file cannot be read; a process that can read it anyway skips the
    // test.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("running with rights that read any file");
    CustomQuotes = QStringList{"old", ""};
    AppSettings.Options.CustomQuotesPath = path;
    OpenCustomQuotes();
    // An unreadable file replaces the old list with just the trailing empty element.
    QCOMPARE(*CustomQuotes, QStringList{QString()});
    QCOMPARE(readBytes(path), QByteArray("<unreadable>"));  // left alone, not emptied
}

void TestRiddles::fileLimits_data()
{
    // The file: a first line, then "x" lines of one byte each up to its
    // length, then zero bytes (a sparse tail) up to its size.
    QTest::addColumn<int>("xLines");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("entries");  // -1: the file is not read
    const qint64 cap = CustomQuotesMaxBytes;
    const int lines = CustomQuotesMaxLines;
    // At exactly CustomQuotesMaxBytes the file is read; the zero bytes after the first CR LF form
    // one more line, giving 2 entries.
    QTest::newRow("a list at the size limit") << 0 << cap << 2;
    // One byte more and the file is not read at all, just like the 1 GB row.
    QTest::newRow("one byte over the size limit") << 0 << cap + 1 << -1;
    QTest::newRow("1 GB") << 0 << (qint64(1) << 30) << -1;
    // The first line plus lines - 1 "x" lines gives exactly CustomQuotesMaxLines entries.
    QTest::newRow("as many lines as allowed") << lines - 1 << qint64(0) << lines;
    // With lines + 50 "x" lines the file has lines + 51 lines, yet it is cut to
    // CustomQuotesMaxLines entries rather than refused.
    QTest::newRow("more lines than allowed") << lines + 50 << qint64(0) << lines;
}

void TestRiddles::fileLimits()
{
    QFETCH(int, xLines);
    QFETCH(qint64, size);
    QFETCH(int, entries);
    const QString path = filePath(QStringLiteral("Custom Quotes.txt"));
    QByteArray bytes("What has keys but opens no locks? A piano.\r\n");
    for (int i = 0; i < xLines; ++i)
        bytes += "x\r\n";
    writeBytes(path, bytes);
    // resize pads the file with zero bytes up to the row's size; a size of 0 leaves the file as
    // written.
    if (size > 0)
        QVERIFY(QFile(path).resize(size));
    CustomQuotes = QStringList{"old", ""};
    AppSettings.Options.CustomQuotesPath = path;

    OpenCustomQuotes();
    QVERIFY(CustomQuotes.has_value());
    // The path stays: the file is passed over like one that cannot be read.
    QCOMPARE(AppSettings.Options.CustomQuotesPath, path);
    if (entries < 0) {
        // A file that is passed over leaves only the trailing empty element, and the old entries
        // are gone.
        QCOMPARE(*CustomQuotes, QStringList{QString()});
        return;
    }
    // The + 1 is the trailing empty element.
    QCOMPARE(CustomQuotes->size(), entries + 1);
    QCOMPARE(CustomQuotes->first(), QStringLiteral("What has keys but opens no locks? A piano."));
    QCOMPARE(CustomQuotes->last(), QString());
}

void TestRiddles::writtenFileReadsBack()
{
    const QString path = filePath(QStringLiteral("Custom Quotes.txt"));
    writeBytes(path, "old contents that are longer than the new ones\r\n");
    const QStringList entries{QStringLiteral(u"Café"), QString(), QStringLiteral(u"Wait — what?"),
                              QStringLiteral("two\r\nlines\nhere")};
    // The new contents must fully replace the longer old ones: each entry ends in CR LF, an empty
    // entry becomes a blank line, text is encoded through the code page, and line breaks inside an
    // entry become single spaces.
    QVERIFY(WriteCustomQuotesFile(path, entries));
    QCOMPARE(readBytes(path), QByteArray("Caf\xe9\r\n\r\nWait \x97 what?\r\ntwo lines here\r\n"));
    // Reading back gives the same entries, with the blank line kept as an empty entry and the
    // joined entry as one line.
    QCOMPARE(ReadCustomQuotesFile(path),
             (QStringList{QStringLiteral(u"Café"), QString(), QStringLiteral(u"Wait — what?"),
                          QStringLiteral("two lines here")}));

    // A file in a folder that does not exist cannot be written, and the write reports false.
    QVERIFY(!WriteCustomQuotesFile(filePath(QStringLiteral("no folder/x.txt")), entries));
}

void TestRiddles::listAddsTrimmedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    const QStringList before{QStringLiteral("first"), QStringLiteral("second")};
    QTest::newRow("blanks around") << QStringLiteral("   Why did the cow cross the road?  ")
                                   << before + QStringList{"Why did the cow cross the road?"};
    QTest::newRow("tabs and blanks inside") << QStringLiteral("\t a  b \t")
                                            << before + QStringList{"a  b"};
    // Text that trims to nothing adds no entry and leaves the list unchanged.
    QTest::newRow("only blanks") << QStringLiteral("   \t ") << before;
    QTest::newRow("nothing") << QString() << before;
    // The line breaks become spaces and the trailing one is trimmed, so "one\r\ntwo\n" adds "one
    // two".
    QTest::newRow("a line break") << QStringLiteral("one\r\ntwo\n") << before + QStringList{"one two"};
}

void TestRiddles::listAddsTrimmedText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    const QString path = filePath(QStringLiteral("list.txt"));
    writeBytes(path, "first\r\nsecond\r\n");
    CustomQuoteList list;
    // Loading a file counts as unchanged, so changed() afterwards reflects the add alone.
    QVERIFY(list.load(path));
    QVERIFY(!list.changed());

    // add reports true only when it appends, which is exactly when the expected list is longer
    // than the two loaded entries.
    const bool added = entries.size() > 2;
    QCOMPARE(list.add(typed), added);
    QCOMPARE(list.entries(), entries);
    QCOMPARE(list.changed(), added);
}

void TestRiddles::listRemovesRows_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("rows 2 and 4 of five") << QList<int>{1, 3} << QStringList{"one", "three", "five"};
    // Rows are zero-based indices; their order and any repeats do not matter.
    QTest::newRow("in any order, twice") << QList<int>{3, 1, 3} << QStringList{"one", "three", "five"};
    QTest::newRow("all") << QList<int>{4, 0, 2, 1, 3} << QStringList();
    // Indices outside the list are ignored, so nothing is removed and removeRows reports false.
    QTest::newRow("outside the list") << QList<int>{-1, 5} << QStringList{"one", "two", "three", "four", "five"};
    QTest::newRow("none") << QList<int>{} << QStringList{"one", "two", "three", "four", "five"};
}

void TestRiddles::listRemovesRows()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, left);
    CustomQuoteList list;
    for (const char* entry : {"one", "two", "three", "four", "five"})
        list.add(QString::fromLatin1(entry));
    // Saving first clears changed(), so changed() afterwards reflects the removal alone.
    QVERIFY(list.save(filePath(QStringLiteral("five.txt"))));

    // Something was removed exactly when fewer than five entries are left.
    const bool removed = left.size() < 5;
    QCOMPARE(list.removeRows(rows), removed);
    QCOMPARE(list.entries(), left);
    QCOMPARE(list.changed(), removed);
}

void TestRiddles::listLoadLeavesOutBlankLines()
{
    const QString path = filePath(QStringLiteral("Custom Quotes.txt"));
    // Lines of nothing, of spaces only or of tabs only are all blank and are dropped.
    writeBytes(path, "\r\n  \r\nA\r\n\r\n\r\n\t\r\n  B  \r\nC\r\n\r\n");
    CustomQuoteList list;
    list.add(QStringLiteral("typed, not saved"));
    // Loading replaces the typed entry rather than adding to it.
    QVERIFY(list.load(path));
    // Entries keep their own blanks; only blank lines go.
    QCOMPARE(list.entries(), (QStringList{"A", "  B  ", "C"}));
    // Opening another file does not count as saving what was typed.
    QVERIFY(list.changed());
}

void TestRiddles::listKeepsItsEntriesWhenAFileCannotBeRead()
{
    const QString large = filePath(QStringLiteral("large.txt"));
    writeBytes(large, "x\r\n");
    // One byte over the limit, so this file cannot be loaded.
    QVERIFY(QFile(large).resize(CustomQuotesMaxBytes + 1));
    const QString empty = filePath(QStringLiteral("empty.txt"));
    writeBytes(empty, QByteArray());
    CustomQuoteList list;
    list.add(QStringLiteral("kept"));

    // A failed load, of an over-size file or of a folder, returns false and leaves the entries as
    // they were.
    QVERIFY(!list.load(large));
    QVERIFY(!list.load(m_dir->path()));
    QCOMPARE(list.entries(), QStringList{"kept"});
    // An empty file is a list, an empty one.
    QVERIFY(list.load(empty));
    QCOMPARE(list.entries(), QStringList());
}

void TestRiddles::listSavesCodePageLinesAndReadsThemBack()
{
    const QString path = filePath(QStringLiteral("Custom Quotes.txt"));
    writeBytes(path, "an older and much longer list than the new one\r\n\r\nwith blank lines\r\n");
    CustomQuoteList list;
    QVERIFY(list.load(path));
    QCOMPARE(list.entries(), (QStringList{"an older and much longer list than the new one", "with blank lines"}));
    // Removing row 0 leaves only "with blank lines", and the setEntry call below replaces exactly
    // that entry, after which the two added entries follow.
    QVERIFY(list.removeRows({0}));
    QVERIFY(list.add(QStringLiteral(u"\u201cNa\u00efve\u201d caf\u00e9 \u2014 5 \u20ac")));
    // Characters with no byte in the code page are saved as "?"; the emoji takes two UTF-16 units
    // but still becomes a single "?".
    QVERIFY(list.add(QStringLiteral(u"Kanji \u6f22 and emoji \U0001F600 cannot be kept")));
    list.setEntry(0, QStringLiteral("Edited in place."));
    QVERIFY(list.changed());

    QString error;
    QVERIFY(list.save(path, &error));
    // A save that succeeds clears changed().
    QVERIFY(!list.changed());
    QCOMPARE(readBytes(path), QByteArray("Edited in place.\r\n"
                                         "\x93Na\xefve\x94 caf\xe9 \x97 5 \x80\r\n"
                                         "Kanji ? and emoji ? cannot be kept\r\n"));
    CustomQuoteList reread;
    QVERIFY(reread.load(path));
    QCOMPARE(reread.entries(),
             (QStringList{"Edited in place.", QStringLiteral(u"\u201cNa\u00efve\u201d caf\u00e9 \u2014 5 \u20ac"),
                          "Kanji ? and emoji ? cannot be kept"}));
    // The folder holds only the saved file afterwards, so the save leaves no other file behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Custom Quotes.txt"});
}

void TestRiddles::listSaveThatFailsKeepsTheOldFile()
{
    const QString path = filePath(QStringLiteral("Custom Quotes.txt"));
    const QByteArray old("The old list.\r\n");
    writeBytes(path, old);
    CustomQuoteList list;
    QVERIFY(list.load(path));
    QVERIFY(list.add(QStringLiteral("A new entry long enough to go past the file size limit below.")));

    bool saved = true;
    QString error;
    {
        // The new contents are longer than 20 bytes, so the write stops part way; the old file
        // must stay whole, save must report false with an error text, and the list must stay
        // changed.
        FileSizeLimit diskFull(20);   // the disk fills up part-way
        QVERIFY(diskFull.isSet());
        saved = list.save(path, &error);
    }
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QVERIFY(list.changed());
    QCOMPARE(readBytes(path), old);
    // The failed save leaves no partial or extra file in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Custom Quotes.txt"});

    // Nor is there a file where there is no folder.
    QVERIFY(!list.save(filePath(QStringLiteral("no folder/x.txt")), &error));
    // A failed save never clears changed().
    QVERIFY(list.changed());
}

void TestRiddles::codePageDecodesEveryByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    const QList<QPair<int, int>> table{
        {0x00, 0x0000}, {0x0D, 0x000D}, {0x41, 0x0041}, {0x7F, 0x007F},
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192},
        {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021},
        {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
        {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
        {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
        {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
    // One row per byte, named by the byte in hex.
    for (const auto& [byte, unicode] : table)
        QTest::addRow("0x%02X", byte) << byte << unicode;
}

void TestRiddles::codePageDecodesEveryByte()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    // Each listed byte decodes to exactly one character with the table's code, and encoding that
    // character gives the byte back.
    const QString text = FromWindows1252(QByteArray(1, char(byte)));
    QCOMPARE(text.size(), 1);
    QCOMPARE(int(text.at(0).unicode()), unicode);
    QCOMPARE(ToWindows1252(text), QByteArray(1, char(byte)));
}

void TestRiddles::codePageRoundTripsAllBytes()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromWindows1252(all);
    QCOMPARE(text.size(), 256);
    // All 256 decoded characters are distinct, which is what lets encoding give every byte back.
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
    QCOMPARE(ToWindows1252(text), all);
}

void TestRiddles::codePageWritesQuestionMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // A character whose own value is a byte that the page decodes to something else is not in the
    // page's image, so it still encodes as "?".
    QTest::newRow("C1 code the page defines otherwise") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("Latin Extended-A") << QStringLiteral(u"a\u0101b") << QByteArray("a?b");
    QTest::newRow("CJK") << QStringLiteral(u"\u4E2D\u6587") << QByteArray("??");
    // A surrogate pair is a single character and becomes a single "?".
    QTest::newRow("surrogate pair is one character") << QStringLiteral(u"x\U0001F600y") << QByteArray("x?y");
    // A lone surrogate also becomes a single "?", and the character after it is kept.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QLatin1Char('z') << QByteArray("?z");
    QTest::newRow("mixed") << QStringLiteral(u"5 € — ok ✓") << QByteArray("5 \x80 \x97 ok ?");
}

void TestRiddles::codePageWritesQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToWindows1252(text), bytes);
}

void TestRiddles::codePageEncodesExactlyItsImage()
{
    // Every other character of the basic plane has no code and becomes "?".
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The image holds the 256 characters the page decodes to, with each character's index equal to
    // its byte.
    const QString image = FromWindows1252(all);
    // Every UTF-16 unit, surrogates included, must encode to exactly one byte; since the image is
    // distinct, indexOf gives the one byte a character in the image must encode to.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString one{QChar(char16_t(u))};
        const QByteArray encoded = ToWindows1252(one);
        QCOMPARE(encoded.size(), 1);
        const int at = image.indexOf(one);
        if (at >= 0)
            QCOMPARE(int(uchar(encoded.at(0))), at);
        else
            QCOMPARE(encoded, QByteArray("?"));
    }
}

// No widgets are used, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestRiddles)
#include "tst_riddles.moc"
