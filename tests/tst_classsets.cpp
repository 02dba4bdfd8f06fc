// Class sets from the core: versions and their answer keys read back from
// the PDF text, seeds, pupils' names, saved versions, cancelling, and the
// command line of tallymoor-cli as parsed.

#include "cli/commandline.h"
#include "files/questionscsv.h"
#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "files/worksheetfilemapping.h"
#include "common/stagedfile.h"
#include "printing/classset.h"
#include "printing/pdffile.h"
#include "printing/printengine.h"
#include "settings/random.h"
#include "support/needs.h"
#include "support/pdftext.h"
#include "support/tempstore.h"
#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/tables/tablesdocument.h"
#include "worksheets/worksheettypes.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A key is expected to have exactly this many words more than its sheet, one per answer.
constexpr int QuestionsPerSheet = 20;  // a new Quick Facts worksheet's

// The words of one page with their places, to a tenth of a point.
QStringList PageWords(const PdfText& text, int page)
{
    // Each entry is text@left,top in tenths of a point; a word "7" at 72.04, 100.26 becomes
    // "7@720,1003", so two pages compare equal only with the same words in the same places.
    QStringList words;
    for (const Word& w : text.words)
        if (w.page == page)
            words << QStringLiteral("%1@%2,%3")
                         .arg(w.text)
                         .arg(qRound(w.box.left() * 10))
                         .arg(qRound(w.box.top() * 10));
    return words;
}

QList<QStringList> AllPages(const QString& pdf)
{
    const PdfText text = ReadPdf(pdf);
    // Word.page is 1-based, matching this loop from 1 to the page count.
    QList<QStringList> pages;
    for (int page = 1; page <= text.pages.size(); ++page)
        pages << PageWords(text, page);
    return pages;
}

// Words of key that its worksheet does not have: its answers.
QStringList Extra(const QStringList& key, const QStringList& sheet)
{
    // removeOne drops one copy per sheet word, so repeats count: key [a, a, b] less sheet [a]
    // leaves [a, b].
    QStringList extra = key;
    for (const QString& word : sheet)
        extra.removeOne(word);
    return extra;
}

// The words on the line of the first "Name:" of a page, left to right.
QStringList NameLine(const PdfText& text, int page)
{
    QList<Word> line;
    // Words within one point of the label's top and not left of it count as its line.
    for (const Word& name : text.find(QStringLiteral("Name:")))
        if (name.page == page)
            for (const Word& w : text.words)
                if (w.page == page && qAbs(w.box.top() - name.box.top()) < 1 && w.box.left() >= name.box.left())
                    line << w;
    // Sorted by left edge, so the list reads left to right and starts with "Name:" itself.
    std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    QStringList words;
    for (const Word& w : line)
        words << w.text;
    return words;
}

// The texts of a page's words, in order, without their places.
QStringList Texts(const QStringList& words)
{
    QStringList texts;
    for (const QString& word : words)
        texts << word.section(QLatin1Char('@'), 0, 0);
    return texts;
}

// The document's saved bytes, compared before and after a set to show whether the model changed.
QByteArray Bytes(const WorksheetDocument& document) { return EncodeWorksheetRecord(RecordOfDocument(document)); }

QStringList Entries(const QString& folder)
{
    // Hidden files are listed too and sorted by name, so any leftover staging or temporary file
    // shows as a difference.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// init and cleanup run around every test function and every data row, so each starts with a new
// store folder and a new model.
class TestClassSets : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysFollowTheirPlacement_data();
    void keysFollowTheirPlacement();
    void theSameSeedMakesTheSameSet();
    void theModelAndTheRandomSourceAreLeftAlone();
    void namesLandAfterNameOnTheirOwnSheet_data();
    void namesLandAfterNameOnTheirOwnSheet();
    void longNamesAreSetSmallerNeverOverTheDate();
    void savedVersionsOpenAsTheyPrinted();
    void otherPaperForTheWholeSet();
    void aSetWritesTheQuestionsOfEveryVersion();
    void cancelledOrFailedSetsLeaveNothing_data();
    void cancelledOrFailedSetsLeaveNothing();
    void aFullDiskAnywhereKeepsEveryOlderFile();
    void requestsAreChecked_data();
    void requestsAreChecked();
    void pupilNames_data();
    void pupilNames();
    void namesFromAWindowsFile();

    void commandLinesAreChecked_data();
    void commandLinesAreChecked();
    void aClassSetCommandLine();
    void quickFactsOptionsReachTheWorksheet();
    void matchUpOptionsReachTheWorksheet();
    void matchUpBasicFactsKeepTheirRanges_data();
    void matchUpBasicFactsKeepTheirRanges();
    void tableSetsKeepTheirDrill_data();
    void tableSetsKeepTheirDrill();

private:
    // Paths inside the temporary store folder, which is removed in cleanup.
    QString path(const QString& name) const { return mStore->path() + QLatin1Char('/') + name; }
    // Seed 11 makes every set repeat from run to run; the output is set.pdf in the test folder.
    ClassSetRequest request(int versions, AnswerKeyPlacement keys) const
    {
        ClassSetRequest r;
        r.versions = versions;
        r.keys = keys;
        r.seed = 11;
        r.output = path(QStringLiteral("set.pdf"));
        return r;
    }

    std::unique_ptr<TempStore> mStore;
    std::unique_ptr<QuickFactsDocument> mModel;
};

void TestClassSets::init()
{
    // Each test reads its PDFs back as text through the pdftotext tool, so the tool is required
    // before anything else.
    TALLYMOOR_REQUIRE(HaveTool(QStringLiteral("pdftotext")), "pdftotext (poppler-utils) is needed");
    // A fresh TempStore points the settings and per-user folders at a new temporary folder for
    // this test.
    mStore = std::make_unique<TempStore>();
    // A new Quick Facts window's worksheet, with the look of a first start.
    mModel = std::make_unique<QuickFactsDocument>(WorksheetEnvironment());
    // LoadNew gives the model the options of a new window, with the 20 questions QuestionsPerSheet
    // counts on.
    mModel->LoadNew();
}

void TestClassSets::cleanup()
{
    // The model goes first, then the store whose folder backs the settings.
    mModel.reset();
    mStore.reset();
}

void TestClassSets::keysFollowTheirPlacement_data()
{
    QTest::addColumn<AnswerKeyPlacement>("keys");
    // Pages of the PDF, then of the keys' PDF: W2 is version 2's worksheet.
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("keyPages");
    // AfterEach puts each key straight after its sheet in the same PDF.
    QTest::newRow("after each") << AnswerKeyPlacement::AfterEach << "W1 K1 W2 K2 W3 K3" << "";
    QTest::newRow("at the end") << AnswerKeyPlacement::AtEnd << "W1 W2 W3 K1 K2 K3" << "";
    QTest::newRow("separate") << AnswerKeyPlacement::Separate << "W1 W2 W3" << "K1 K2 K3";
    QTest::newRow("none") << AnswerKeyPlacement::None << "W1 W2 W3" << "";
}

void TestClassSets::keysFollowTheirPlacement()
{
    QFETCH(AnswerKeyPlacement, keys);
    QFETCH(QString, pages);
    QFETCH(QString, keyPages);

    const ClassSetRequest set = request(3, keys);
    // Three versions are asked for, and three must be reported written.
    const ClassSetResult result = WriteClassSet(*mModel, set);
    QCOMPARE(result.outcome, ClassSetOutcome::Written);
    QCOMPARE(result.versions, 3);

    // Names in the main PDF, then in the keys PDF; SkipEmptyParts keeps an empty keyPages from
    // adding an empty name.
    const QStringList order = pages.split(QLatin1Char(' ')) + keyPages.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<QStringList> read = AllPages(set.output);
    // The main PDF has one page per name, spaces plus one: "W1 K1 W2 K2 W3 K3" has 5 spaces, so 6
    // pages.
    QCOMPARE(int(read.size()), int(pages.count(QLatin1Char(' '))) + 1);
    if (!keyPages.isEmpty()) {
        // With separate keys the result lists both files, the keys at DefaultKeysPath of the
        // output; in every other case no keys file may exist.
        QCOMPARE(result.files, QStringList({set.output, DefaultKeysPath(set.output)}));
        read += AllPages(DefaultKeysPath(set.output));
    } else {
        QVERIFY(!QFile::exists(DefaultKeysPath(set.output)));
    }
    QCOMPARE(read.size(), order.size());

    // Pairs each name, W1 or K1 and so on, with the page read at that position across both PDFs.
    QMap<QString, QStringList> byName;
    for (int i = 0; i < order.size(); ++i)
        byName[order[i]] = read[i];
    for (int v = 1; v <= 3; ++v) {
        const QStringList sheet = byName[QStringLiteral("W%1").arg(v)];
        // More than 60 words: at least three a question, enough for 20 questions to be on the
        // sheet.
        QVERIFY(sheet.size() > QuestionsPerSheet * 3);
        // Each pair of versions is compared once, so all three must differ from each other.
        for (int other = v + 1; other <= 3; ++other)
            QVERIFY2(sheet != byName[QStringLiteral("W%1").arg(other)], "two versions are the same");
        if (!byName.contains(QStringLiteral("K%1").arg(v)))
            continue;
        // Its key has every word of the worksheet where it is, and the answers.
        const QStringList key = byName[QStringLiteral("K%1").arg(v)];
        // Same words in the same places plus 20 answers: a 130-word sheet needs a 150-word key.
        QCOMPARE(int(key.size()), int(sheet.size()) + QuestionsPerSheet);
        // With the sizes above, exactly 20 left over means every sheet word was matched on the
        // key.
        QCOMPARE(int(Extra(key, sheet).size()), QuestionsPerSheet);
    }
}

void TestClassSets::theSameSeedMakesTheSameSet()
{
    ClassSetRequest set = request(4, AnswerKeyPlacement::AfterEach);
    // Writing the same request twice replaces set.pdf, and the pages read back must match in words
    // and places.
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);
    const QList<QStringList> first = AllPages(set.output);
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);
    QCOMPARE(AllPages(set.output), first);

    // A different seed must change at least one page.
    set.seed = 12;
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);
    QVERIFY(AllPages(set.output) != first);

    // A set without a seed reports the one it drew, which makes it again.
    set.seed.reset();
    // The seed the writer drew is set on the request, so the next write is seeded by it.
    const ClassSetResult drawn = WriteClassSet(*mModel, set);
    const QList<QStringList> unseeded = AllPages(set.output);
    set.seed = drawn.seed;
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);
    QCOMPARE(AllPages(set.output), unseeded);
}

void TestClassSets::theModelAndTheRandomSourceAreLeftAlone()
{
    // The model's bytes before the set, to compare with afterwards.
    const QByteArray before = Bytes(*mModel);
    // The three draws that follow seed 99 are recorded, then the source is seeded to 99 again; if
    // the set drew from the program's source, the draws after it would differ.
    SeedRandom(99);
    const double expected[] = {Rnd(), Rnd(), Rnd()};

    SeedRandom(99);
    ClassSetRequest set = request(2, AnswerKeyPlacement::AtEnd);
    // Names and paper 5, which --paper legal parses to, make the set change the header and the
    // paper, yet the model must stay as it was.
    set.names = {QStringLiteral("Ann")};
    set.paper = 5;
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);

    QCOMPARE(Bytes(*mModel), before);
    for (double value : expected)
        QCOMPARE(Rnd(), value);
}

void TestClassSets::namesLandAfterNameOnTheirOwnSheet_data()
{
    QTest::addColumn<bool>("nameLabelShown");
    QTest::newRow("Name: shown on the model") << true;
    QTest::newRow("Name: hidden on the model") << false;
}

void TestClassSets::namesLandAfterNameOnTheirOwnSheet()
{
    QFETCH(bool, nameLabelShown);
    // Label 0 is shown or hidden on the model, and the header and layout are applied again so the
    // set starts from that page.
    mModel->WS.HdrFtr().Labels(0).blnVisible = nameLabelShown;
    mModel->ApplyHeaderFooter(true);
    mModel->FinalLayout();

    // Three versions and two names: versions 1 and 2 go to Ann and Bo, version 3 has no pupil.
    ClassSetRequest set = request(3, AnswerKeyPlacement::AfterEach);
    set.names = {QStringLiteral("Ann Lee"), QStringLiteral("Bo Chen")};
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);

    const PdfText text = ReadPdf(set.output);
    // Three versions with keys after each make 6 pages: Ann's sheet and key on 1 and 2, Bo's on 3
    // and 4, the unnamed version on 5 and 6.
    QCOMPARE(int(text.pages.size()), 6);
    // The line must start with the label and then the pupil's name, even when the model hides the
    // label.
    for (int page : {1, 2})
        QCOMPARE(NameLine(text, page).mid(0, 3), QStringList({"Name:", "Ann", "Lee"}));
    for (int page : {3, 4})
        QCOMPARE(NameLine(text, page).mid(0, 3), QStringList({"Name:", "Bo", "Chen"}));
    // The third version has no pupil: its header is the model's.
    QCOMPARE(int(text.find(QStringLiteral("Name:")).size()), nameLabelShown ? 6 : 4);
    // Each name is printed twice, on its sheet and on its key, and Ann never after page 2.
    QCOMPARE(int(text.find(QStringLiteral("Ann")).size()), 2);
    QCOMPARE(int(text.find(QStringLiteral("Bo")).size()), 2);
    for (const Word& w : text.find(QStringLiteral("Ann")))
        QVERIFY(w.page <= 2);
}

void TestClassSets::longNamesAreSetSmallerNeverOverTheDate()
{
    ClassSetRequest set = request(2, AnswerKeyPlacement::AfterEach);
    // A long name with accented letters, beside a short one to compare type sizes against.
    set.names = {QStringLiteral("Esperanza Mar\u00eda Gonz\u00e1lez de la Vega"), QStringLiteral("Ann Lee")};
    // An empty list means every name fits at some size.
    QCOMPARE(NamesTooLongForHeader(*mModel, set), QStringList());
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);
    const PdfText text = ReadPdf(set.output);
    // Two versions with keys after each make four pages, each with one Date: label.
    const QList<Word> dates = text.find(QStringLiteral("Date:"));
    QCOMPARE(int(dates.size()), 4);
    // For every Date:, each word that overlaps the 200 points to its left and starts left of it
    // must end more than a point before the label.
    for (const Word& date : dates)
        for (const Word& w : text.words)
            if (w.page == date.page && w.box.intersects(date.box.adjusted(-200, 0, 0, 0)) && w.box.left() < date.box.left())
                QVERIFY2(w.box.right() < date.box.left() - 1,
                         qPrintable(QStringLiteral("\"%1\" touches \"Date:\" on page %2").arg(w.text).arg(w.page)));
    // The short name keeps the header's own size.
    const QList<Word> ann = text.find(QStringLiteral("Ann"));
    const QList<Word> vega = text.find(QStringLiteral("Vega"));
    QVERIFY(!ann.isEmpty() && !vega.isEmpty());
    // Smaller type shows as a shorter word box: the long name's last word against the short name's
    // first.
    QVERIFY(vega.first().box.height() < ann.first().box.height());

    // A name no size makes fit is named before anything is made.
    const QString endless = QStringLiteral("Wolfeschlegelsteinhausenbergerdorff Hubert Blaine of the Seven Hills");
    set.names = {QStringLiteral("Bo Chen"), endless};
    // Only the name that cannot fit is listed, and the message built from the list quotes it.
    QCOMPARE(NamesTooLongForHeader(*mModel, set), QStringList{endless});
    QVERIFY(NamesTooLongMessage({endless}).contains(endless));
}

void TestClassSets::savedVersionsOpenAsTheyPrinted()
{
    ClassSetRequest set = request(2, AnswerKeyPlacement::None);
    // A name holding ':' and '/', to see how it is turned into a file name.
    set.names = {QStringLiteral("Ann: A/B")};
    // A nested folder that does not exist yet; listing it below shows the writer made it.
    set.saveFolder = path(QStringLiteral("saved/week"));
    const ClassSetResult result = WriteClassSet(*mModel, set);
    QCOMPARE(result.outcome, ClassSetOutcome::Written);

    // Saved files are named from the output's base name and a two-digit version number, then the
    // pupil's name with ':' and '/' turned into '_'; the unnamed version has no name part.
    const QStringList files = {QStringLiteral("set-01 Ann_ A_B.tmy"), QStringLiteral("set-02.tmy")};
    QCOMPARE(Entries(set.saveFolder), files);
    // result.files starts with the PDF, then lists the saved versions in order.
    QCOMPARE(result.files.mid(1), QStringList({QDir(set.saveFolder).filePath(files[0]),
                                               QDir(set.saveFolder).filePath(files[1])}));
    const QList<QStringList> printed = AllPages(set.output);
    for (int i = 0; i < files.size(); ++i) {
        // Each saved file is read back, made into a document again and printed on its own into
        // reopened.pdf.
        const std::optional<WorksheetFileRecord> record = ReadWorksheetFile(QDir(set.saveFolder).filePath(files[i]));
        QVERIFY(record);
        std::unique_ptr<WorksheetDocument> reopened = DocumentFromRecord(*record, WorksheetEnvironment());
        PdfFile pdf(path(QStringLiteral("reopened.pdf")));
        QVERIFY(pdf.Open(nullptr));
        // Printing the reopened worksheet must report one page.
        QCOMPARE(PrintData(reopened.get(), pdf.Device(), QStringLiteral("1"), QStringLiteral("0")), 1);
        QVERIFY(pdf.Commit(nullptr));
        // The same worksheet; a file keeps positions to the nearest point.
        QCOMPARE(Texts(AllPages(pdf.path()).value(0)), Texts(printed[i]));
    }
}

void TestClassSets::otherPaperForTheWholeSet()
{
    ClassSetRequest set = request(2, AnswerKeyPlacement::AfterEach);
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);
    // The top of the first Score: on the model's paper, Letter here, is the reference.
    const double letterFooter = ReadPdf(set.output).find(QStringLiteral("Score:")).value(0).box.top();

    // Paper 9 must print every page at 595 by 842 points.
    set.paper = 9;
    QCOMPARE(WriteClassSet(*mModel, set).outcome, ClassSetOutcome::Written);
    const PdfText text = ReadPdf(set.output);
    QCOMPARE(int(text.pages.size()), 4);
    for (const QSizeF& page : text.pages)
        QCOMPARE(page.toSize(), QSize(595, 842));
    // The footer moves down with the foot of the taller paper, on every page.
    const QList<Word> footers = text.find(QStringLiteral("Score:"));
    QCOMPARE(int(footers.size()), 4);
    for (const Word& score : footers)
        QVERIFY2(qAbs(score.box.top() - (letterFooter + 842.4 - 792)) < 1, qPrintable(QString::number(score.box.top())));
}

void TestClassSets::cancelledOrFailedSetsLeaveNothing_data()
{
    QTest::addColumn<AnswerKeyPlacement>("keys");
    QTest::addColumn<int>("cancelAtPage");  // -1: never
    QTest::addColumn<QString>("output");     // in the test's folder
    QTest::addColumn<QString>("saveFolder");
    QTest::addColumn<ClassSetOutcome>("outcome");
    QTest::addColumn<QString>("error");

    // The rows cancel at different stages, or fail before anything can be written.
    QTest::newRow("cancelled before the first page")
        << AnswerKeyPlacement::AfterEach << 0 << "set.pdf" << "" << ClassSetOutcome::Cancelled << "";
    // Separate keys with three versions make 6 pages over two files; the callback stops once four
    // are done.
    QTest::newRow("cancelled half-way, keys apart, saving")
        << AnswerKeyPlacement::Separate << 4 << "set.pdf" << "saved" << ClassSetOutcome::Cancelled << "";
    // AtEnd writes all three sheets first, so stopping when five pages are done falls among the
    // keys.
    QTest::newRow("cancelled among the keys at the end")
        << AnswerKeyPlacement::AtEnd << 5 << "set.pdf" << "" << ClassSetOutcome::Cancelled << "";
    // The output's folder does not exist, so the PDF cannot be written; the error must contain
    // this text.
    QTest::newRow("output folder missing")
        << AnswerKeyPlacement::Separate << -1 << "missing/set.pdf" << "" << ClassSetOutcome::Failed
        << "The PDF file could not be written: ";
    // old.txt is already a file, so no save folder can be made at that path.
    QTest::newRow("save folder is a file")
        << AnswerKeyPlacement::AfterEach << -1 << "set.pdf" << "old.txt" << ClassSetOutcome::Failed
        << "could not be made";
}

void TestClassSets::cancelledOrFailedSetsLeaveNothing()
{
    QFETCH(AnswerKeyPlacement, keys);
    QFETCH(int, cancelAtPage);
    QFETCH(QString, output);
    QFETCH(QString, saveFolder);
    QFETCH(ClassSetOutcome, outcome);
    QFETCH(QString, error);

    // What was there before stays as it was.
    for (const QString& old : {QStringLiteral("set.pdf"), QStringLiteral("set-keys.pdf"), QStringLiteral("old.txt")}) {
        QFile file(path(old));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // The folder listing, hidden files included, must be the same afterwards, so no partial or
    // staging file may remain.
    const QStringList before = Entries(mStore->path());

    ClassSetRequest set = request(3, keys);
    set.output = path(output);
    if (!saveFolder.isEmpty())
        set.saveFolder = path(saveFolder);
    QList<ClassSetProgress> calls;
    // Records every progress report and asks to go on while done is below cancelAtPage; with 4 the
    // report of done 4 returns false, and -1 never stops.
    const ClassSetResult result = WriteClassSet(*mModel, set, [&](const ClassSetProgress& at) {
        calls << at;
        return cancelAtPage < 0 || at.done < cancelAtPage;
    });
    QCOMPARE(result.outcome, outcome);
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    // A cancelled or failed set reports no files.
    QVERIFY(result.files.isEmpty());
    QCOMPARE(Entries(mStore->path()), before);
    for (const QString& old : {QStringLiteral("set.pdf"), QStringLiteral("set-keys.pdf"), QStringLiteral("old.txt")}) {
        QFile file(path(old));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
    // When cancelled, the first report comes before any page, done 0 of 6 (three sheets, three
    // keys), and the last is the one that said stop.
    if (cancelAtPage >= 0) {
        QCOMPARE(calls.first().done, 0);
        QCOMPARE(calls.first().total, 6);
        QCOMPARE(calls.last().done, cancelAtPage);
    }
}

void TestClassSets::aFullDiskAnywhereKeepsEveryOlderFile()
{
    // Sheets, keys apart, the questions and the saved versions: six files,
    // each with an older file in its place.
    const auto scoped = qScopeGuard([] { SetStagedWriteFaultsForTesting(-1, 0); });
    // Each set here writes the sheets, separate keys, a CSV and saved versions into one folder.
    const auto setIn = [&](const QString& folder) {
        ClassSetRequest set = request(3, AnswerKeyPlacement::Separate);
        set.output = QDir(folder).filePath(QStringLiteral("set.pdf"));
        set.questionsOutput = QDir(folder).filePath(QStringLiteral("set.csv"));
        set.saveFolder = QDir(folder).filePath(QStringLiteral("saved"));
        return set;
    };
    // How much the whole set writes.
    const QString scratch = path(QStringLiteral("scratch"));
    QVERIFY(QDir().mkpath(scratch));
    // A first set in a scratch folder measures the bytes of all six files, the room a full set
    // needs.
    const ClassSetResult measured = WriteClassSet(*mModel, setIn(scratch));
    QCOMPARE(measured.outcome, ClassSetOutcome::Written);
    QCOMPARE(measured.files.size(), 6);
    qint64 total = 0;
    for (const QString& file : measured.files)
        total += QFileInfo(file).size();

    const QString folder = path(QStringLiteral("week"));
    const ClassSetRequest set = setIn(folder);
    QMap<QString, QByteArray> older;
    for (const QString& file : measured.files)
        older[QString(file).replace(scratch, folder)] = "older " + file.toUtf8();
    // The saved folder is made first so the older saved versions can be put in it.
    QVERIFY(QDir().mkpath(set.saveFolder));
    for (auto it = older.cbegin(); it != older.cend(); ++it) {
        QFile file(it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
    const QStringList before = Entries(folder);
    const QStringList savedBefore = Entries(set.saveFolder);
    // Run after every failed try: both listings and every older file's bytes must be as before.
    const auto olderFilesStay = [&](const QString& when) {
        QCOMPARE(Entries(folder), before);
        QCOMPARE(Entries(set.saveFolder), savedBefore);
        for (auto it = older.cbegin(); it != older.cend(); ++it) {
            QFile file(it.key());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == it.value(), qPrintable(when + QStringLiteral(": ") + it.key()));
        }
    };

    // The disk fills at every stage: in the sheets, the keys, the CSV, the saved files.
    QList<qint64> room{0, 1, total - 1};
    for (int step = 1; step < 24; ++step)
        room << total * step / 24;
    for (const qint64 bytes : std::as_const(room)) {
        // Limits the room the staged writes get to this many bytes.
        SetStagedWriteFaultsForTesting(bytes);
        const ClassSetResult result = WriteClassSet(*mModel, set);
        QCOMPARE(result.outcome, ClassSetOutcome::Failed);
        QVERIFY2(result.error.contains(QStringLiteral("The disk is full.")), qPrintable(result.error));
        QVERIFY(result.files.isEmpty());
        olderFilesStay(QStringLiteral("%1 bytes of room").arg(bytes));
    }
    // Every file written in full, and one of them cannot be put in place.
    for (int failing = 1; failing <= 6; ++failing) {
        SetStagedWriteFaultsForTesting(-1, failing);
        const ClassSetResult result = WriteClassSet(*mModel, set);
        QCOMPARE(result.outcome, ClassSetOutcome::Failed);
        QVERIFY(!result.error.isEmpty());
        olderFilesStay(QStringLiteral("file %1 not put in place").arg(failing));
    }
    // With just enough room, every file is the new one.
    SetStagedWriteFaultsForTesting(total);
    const ClassSetResult written = WriteClassSet(*mModel, set);
    QCOMPARE(written.outcome, ClassSetOutcome::Written);
    // No new names appear: every new file took the place of its older one.
    QCOMPARE(Entries(folder), before);
    for (const QString& file : measured.files) {
        QFile made(file);
        QFile now(QString(file).replace(scratch, folder));
        QVERIFY(made.open(QIODevice::ReadOnly) && now.open(QIODevice::ReadOnly));
        if (!file.endsWith(QStringLiteral(".pdf")))  // a PDF carries its time of making
            QCOMPARE(now.readAll(), made.readAll());
        else
            QCOMPARE(ReadPdf(now.fileName()).pages.size(), ReadPdf(made.fileName()).pages.size());
    }
}

void TestClassSets::aSetWritesTheQuestionsOfEveryVersion()
{
    // Beside the PDF: sheet N holds the rows of version N as it was saved.
    ClassSetRequest set = request(3, AnswerKeyPlacement::AtEnd);
    // A CSV beside the PDF and a folder of saved versions, so the CSV can be checked against the
    // versions' own rows.
    set.questionsOutput = path(QStringLiteral("set.csv"));
    set.saveFolder = path(QStringLiteral("versions"));
    const ClassSetResult result = WriteClassSet(*mModel, set);
    QCOMPARE(result.outcome, ClassSetOutcome::Written);
    // result.files lists the PDF first, then the CSV.
    QCOMPARE(result.files.mid(0, 2), QStringList({set.output, set.questionsOutput}));
    QFile csv(set.questionsOutput);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray written = csv.readAll();
    QList<QuestionTable> versions;
    // Entries sorts by name, so set-01 to set-03 come in version order, the order given to
    // QuestionsCsv.
    for (const QString& name : Entries(set.saveFolder)) {
        const std::optional<WorksheetFileRecord> record = ReadWorksheetFile(set.saveFolder + QLatin1Char('/') + name);
        QVERIFY(record);
        versions << DocumentFromRecord(*record, mModel->environment())->QuestionRows();
        QCOMPARE(versions.last().Rows.size(), QuestionsPerSheet);
    }
    QCOMPARE(versions.size(), 3);
    // The CSV must equal the one built from the three saved versions' rows, in order.
    QCOMPARE(written, QuestionsCsv(versions));
    // Two versions must give different rows, so a CSV of repeated rows would fail.
    QVERIFY(QuestionsCsv({versions[0]}) != QuestionsCsv({versions[1]}));

    // The questions alone: no PDF, the same rows for the same seed.
    ClassSetRequest alone = request(3, AnswerKeyPlacement::AtEnd);
    // An empty output means no PDF: only the CSV is written and no page is counted.
    alone.output.clear();
    alone.questionsOutput = path(QStringLiteral("alone.csv"));
    const ClassSetResult questions = WriteClassSet(*mModel, alone);
    QCOMPARE(questions.outcome, ClassSetOutcome::Written);
    QCOMPARE(questions.files, QStringList{alone.questionsOutput});
    QCOMPARE(questions.pages, 0);
    QFile aloneCsv(alone.questionsOutput);
    QVERIFY(aloneCsv.open(QIODevice::ReadOnly));
    // The same seed and version count give the same CSV without a PDF.
    QCOMPARE(aloneCsv.readAll(), written);

    // A CSV file that cannot be written fails the set before any page.
    QVERIFY(QFile::remove(set.output));
    set.saveFolder.clear();
    set.questionsOutput = path(QStringLiteral("gone/set.csv"));
    const ClassSetResult failed = WriteClassSet(*mModel, set);
    QCOMPARE(failed.outcome, ClassSetOutcome::Failed);
    // The message names the path in native separators, then a reason in parentheses.
    QVERIFY2(failed.error.startsWith(QStringLiteral("The CSV file could not be written: %1 (")
                                         .arg(QDir::toNativeSeparators(set.questionsOutput))),
             qPrintable(failed.error));
    QVERIFY(!QFile::exists(set.output));
    // A CSV at the PDF's own path is refused by the request check.
    set.questionsOutput = set.output;
    QCOMPARE(CheckClassSetRequest(set), QStringLiteral("The questions need a CSV file of their own."));
}

void TestClassSets::requestsAreChecked_data()
{
    QTest::addColumn<int>("versions");
    QTest::addColumn<int>("names");
    QTest::addColumn<AnswerKeyPlacement>("keys");
    QTest::addColumn<QString>("keysOutput");
    QTest::addColumn<QString>("error");  // empty: the request can be made

    // Zero versions with names is accepted; the error rows show that the names then give the
    // count.
    QTest::newRow("one per name") << 0 << 30 << AnswerKeyPlacement::AfterEach << "" << "";
    QTest::newRow("spare unnamed versions") << 5 << 3 << AnswerKeyPlacement::AfterEach << "" << "";
    // 200 is the upper end and is accepted; 201 is refused below.
    QTest::newRow("most versions") << 200 << 0 << AnswerKeyPlacement::None << "" << "";
    QTest::newRow("no versions, no names")
        << 0 << 0 << AnswerKeyPlacement::AfterEach << "" << "A class set has 1 to 200 versions; 0 were asked for.";
    QTest::newRow("too many versions")
        << 201 << 0 << AnswerKeyPlacement::AfterEach << "" << "A class set has 1 to 200 versions; 201 were asked for.";
    // 201 names with no count are reported as 201 versions asked for.
    QTest::newRow("too many names")
        << 0 << 201 << AnswerKeyPlacement::AfterEach << "" << "A class set has 1 to 200 versions; 201 were asked for.";
    // More names than a non-zero count is refused rather than made up with extra versions.
    QTest::newRow("a pupil without a version")
        << 2 << 3 << AnswerKeyPlacement::AfterEach << ""
        << "There are 3 names but only 2 versions: every pupil needs a version.";
    // The keys file is given the same path as the output.
    QTest::newRow("keys over the worksheets")
        << 2 << 0 << AnswerKeyPlacement::Separate << "set.pdf" << "The answer keys need a PDF file of their own.";
}

void TestClassSets::requestsAreChecked()
{
    QFETCH(int, versions);
    QFETCH(int, names);
    QFETCH(AnswerKeyPlacement, keys);
    QFETCH(QString, keysOutput);
    QFETCH(QString, error);

    ClassSetRequest set = request(versions, keys);
    // The names are Pupil 1, Pupil 2 and so on, as many as the row gives.
    for (int i = 0; i < names; ++i)
        set.names << QStringLiteral("Pupil %1").arg(i + 1);
    if (!keysOutput.isEmpty())
        set.keysOutput = path(keysOutput);
    // The check must give exactly the row's message, or an empty one for a good request.
    QCOMPARE(CheckClassSetRequest(set), error);
    // A refused request must fail WriteClassSet with the same message and write no PDF.
    if (!error.isEmpty()) {
        const ClassSetResult result = WriteClassSet(*mModel, set);
        QCOMPARE(result.outcome, ClassSetOutcome::Failed);
        QCOMPARE(result.error, error);
        QVERIFY(!QFile::exists(set.output));
    }
}

void TestClassSets::pupilNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("caption");  // label 0's caption on the model
    QTest::addColumn<QString>("shown");    // what the first pupil's sheet shows

    QTest::newRow("pasted lines") << "Ann Lee\nBo Chen\n" << QStringList{"Ann Lee", "Bo Chen"} << "Name:"
                                  << "Name: Ann Lee";
    // A byte-order mark, CRLF endings, runs of spaces and tabs, and blank lines: each name is
    // trimmed with inner spaces made single, and a caption of underscores loses them.
    QTest::newRow("Windows lines, blanks and empty lines")
        << "\xEF\xBB\xBF  Ann   Lee \r\n\r\n\tBo Chen\r\n  \r\n" << QStringList{"Ann Lee", "Bo Chen"}
        << "Name: ________" << "Name: Ann Lee";
    // A lone CR also separates names, and a caption other than Name: is kept.
    QTest::newRow("old Mac lines") << "Ann\rBo" << QStringList{"Ann", "Bo"} << "Pupil:" << "Pupil: Ann";
    // An empty caption becomes Name:.
    QTest::newRow("empty name label") << "Ann" << QStringList{"Ann"} << "" << "Name: Ann";
    // Only blanks give no names, and the caption is then not checked.
    QTest::newRow("nothing") << " \n\n" << QStringList{} << "Name:" << "";
}

void TestClassSets::pupilNames()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(PupilNames(text), names);
    // The first name goes after the caption: "Name: ________" with Ann Lee gives "Name: Ann Lee".
    if (!names.isEmpty())
        QCOMPARE(PupilNameCaption(caption, names.first()), shown);
}

void TestClassSets::namesFromAWindowsFile()
{
    QFile file(path(QStringLiteral("pupils.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Zo\xEB Bront\xEB\r\nJos\xE9\r\n");  // Windows-1252, not UTF-8
    file.close();
    QString error;
    // The expected names show the bytes read as Windows-1252, ë and é, split at CRLF.
    QCOMPARE(ReadPupilNamesFile(file.fileName(), &error),
             std::optional<QStringList>(QStringList({QStringLiteral("Zo\u00eb Bront\u00eb"), QStringLiteral("Jos\u00e9")})));
    // A file that does not exist gives no list, and the error names the path in native separators.
    QVERIFY(!ReadPupilNamesFile(path(QStringLiteral("nobody.txt")), &error));
    QCOMPARE(error, QStringLiteral("The list of names %1 cannot be read.")
                        .arg(QDir::toNativeSeparators(path(QStringLiteral("nobody.txt")))));
}

void TestClassSets::commandLinesAreChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");  // empty: parsed

    // Splits on single spaces, so no argument can hold a space; rows that need one list their
    // words by hand.
    const auto args = [](const char* text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    QTest::newRow("print") << args("print week.tmy -o week.pdf --worksheets 2 --answer-keys=0 --bw --paper A4") << "";
    // The type name is matched regardless of case and spaces: "qUICK fACTS" parses.
    QTest::newRow("new, spaced type name") << QStringList{"new", "qUICK fACTS", "-o", "a.pdf", "--keys", "end"} << "";
    // --help is accepted even with an unknown type after new.
    QTest::newRow("help anywhere") << args("new Nonsense --help") << "";
    QTest::newRow("nothing") << QStringList{} << "no command given: use print, new, questions, presets or preset";
    QTest::newRow("unknown command") << args("draw x") << "unknown command \"draw\": use print, new, questions, presets or preset";
    QTest::newRow("questions") << args("questions week.tmy -o week.csv") << "";
    // questions may leave out -o; print and new may not, as rows further down show.
    QTest::newRow("questions to the standard output") << args("questions week.tmy") << "";
    QTest::newRow("questions of no file") << args("questions -o week.csv") << "questions needs the worksheet file to read";
    QTest::newRow("CSV over the worksheet") << args("questions a.tmy --output=a.tmy")
                                            << "-o: the CSV file would replace the worksheet file";
    QTest::newRow("printing option on questions") << args("questions a.tmy --bw") << "unknown option --bw for questions";
    QTest::newRow("CSV of a set alone") << args("new QuickFacts --csv q.csv --versions 3") << "";
    QTest::newRow("CSV on print") << args("print a.tmy -o a.pdf --csv a.csv") << "unknown option --csv for print";
    QTest::newRow("CSV without a name") << args("new QuickFacts -o a.pdf --csv=") << "--csv: give the CSV file to write";
    // The message lists every type key, with its display name in quotes where it has one.
    QTest::newRow("no type") << args("new -o a.pdf")
                             << "new needs a worksheet type first, or --preset NAME: QuickFacts (\"Quick Facts\"), ColumnArithmetic (\"Column "
                                "Arithmetic\"), BasicOperationsMatchUp (\"Basic Operations Match-Up\"), LongDivision "
                                "(\"Long Division\"), MissingNumbers (\"Missing Numbers\"), MultiplicationTables, "
                                "HundredTable";
    QTest::newRow("unknown type") << args("new Sudoku -o a.pdf")
                                  << "unknown worksheet type \"Sudoku\"; the types are QuickFacts (\"Quick Facts\"), "
                                     "ColumnArithmetic (\"Column Arithmetic\"), BasicOperationsMatchUp (\"Basic "
                                     "Operations Match-Up\"), LongDivision (\"Long Division\"), MissingNumbers "
                                     "(\"Missing Numbers\"), MultiplicationTables, HundredTable";
    QTest::newRow("tables") << args("new multiplicationtables -o a.pdf --table 12x12 --scramble both --hide all") << "";
    // -999 and 9999 are the accepted ends for --start and --step.
    QTest::newRow("hundred table") << args("new HundredTable -o a.pdf --start -999 --step 9999 --hide random") << "";
    QTest::newRow("table kind") << args("new MultiplicationTables -o a.pdf --table 11x11")
                                << "--table: give multiplication-10, multiplication-12 or addition-10";
    QTest::newRow("scramble") << args("new MultiplicationTables -o a.pdf --scramble diagonals")
                              << "--scramble: give rows, columns, both or none";
    QTest::newRow("hide too many") << args("new MultiplicationTables -o a.pdf --hide 145")
                                   << "--hide: give random, all, none or a number from 1 to 144";
    QTest::newRow("hundred table rows") << args("new HundredTable -o a.pdf --hide-rows 11")
                                        << "--hide-rows: give a number from 0 to 10";
    QTest::newRow("start beyond its box") << args("new HundredTable -o a.pdf --start 10000")
                                          << "--start: give a whole number from -999 to 9999";
    // "5-3" is text, not a sum, and is refused like any other bad number.
    QTest::newRow("step as a sum") << args("new HundredTable -o a.pdf --step 5-3")
                                   << "--step: give a whole number from -999 to 9999";
    QTest::newRow("no output") << args("new QuickFacts --versions 3")
                               << "no PDF file named: give -o OUT.pdf, or --csv OUT.csv for the questions alone";
    QTest::newRow("print without output") << args("print a.tmy") << "no PDF file named: give -o OUT.pdf";
    QTest::newRow("no file to print") << args("print -o a.pdf") << "print needs the worksheet file to print";
    QTest::newRow("PDF over the worksheet") << args("print a.tmy -o a.tmy")
                                            << "-o: the PDF would replace the worksheet file";
    QTest::newRow("value missing") << args("new QuickFacts -o a.pdf --versions") << "--versions needs a value";
    QTest::newRow("versions 0") << args("new QuickFacts -o a.pdf --versions 0") << "--versions: give a number from 1 to 200";
    QTest::newRow("versions 201") << args("new QuickFacts -o a.pdf --versions=201")
                                  << "--versions: give a number from 1 to 200";
    QTest::newRow("copies") << args("print a.tmy -o a.pdf --answer-keys 100") << "--answer-keys: give a number from 0 to 99";
    QTest::newRow("paper") << args("print a.tmy -o a.pdf --paper tabloid") << "--paper: give letter, legal or a4";
    QTest::newRow("keys") << args("new QuickFacts -o a.pdf --keys first") << "--keys: give after, end, separate or none";
    QTest::newRow("keys file without separate keys")
        << args("new QuickFacts -o a.pdf --keys-output k.pdf") << "--keys-output goes with --keys separate";
    // 4294967296 is one past the largest 32-bit unsigned value, the highest seed allowed.
    QTest::newRow("seed") << args("new QuickFacts -o a.pdf --seed 4294967296")
                          << "--seed: give a number from 0 to 4294967295";
    QTest::newRow("option of new on print") << args("print a.tmy -o a.pdf --versions 3")
                                            << "unknown option --versions for print";
    QTest::newRow("type option on print") << args("print a.tmy -o a.pdf --questions 3")
                                          << "unknown option --questions for print";
    // A flag given with =value is refused.
    QTest::newRow("flag with a value") << args("print a.tmy -o a.pdf --bw=yes") << "--bw takes no value";
    QTest::newRow("questions") << args("new QuickFacts -o a.pdf --questions 101")
                               << "--questions: give a number from 1 to 100";
    QTest::newRow("operations") << args("new QuickFacts -o a.pdf --operations add,roots")
                                << "--operations: \"roots\" is not addition, subtraction, multiplication or division";
    QTest::newRow("values") << args("new QuickFacts -o a.pdf --first-values 1-21")
                            << "--first-values: \"1-21\" is not a number or range from 0 to 20";
    // A range with the larger number first is refused.
    QTest::newRow("backward range") << args("new QuickFacts -o a.pdf --second-values 9-2")
                                    << "--second-values: \"9-2\" is not a number or range from 0 to 20";
    QTest::newRow("sum limit") << args("new QuickFacts -o a.pdf --sum-limit 4") << "--sum-limit: give a number from 5 to 20, or none";
    QTest::newRow("per row") << args("new QuickFacts -o a.pdf --per-row 10") << "--per-row: give a number from 1 to 9, or auto";
    QTest::newRow("Match-Up count") << args("new BasicOperationsMatchUp -o a.pdf --division 31")
                                   << "--division: give a number from 0 to 30";
    QTest::newRow("Match-Up backward range") << args("new BasicOperationsMatchUp -o a.pdf --subtraction-second 9-3")
                                             << "--subtraction-second: \"9-3\" is not a range such as 1-9: two "
                                                "numbers from 0 to 999, the smaller first";
    QTest::newRow("Match-Up range in letters") << args("new BasicOperationsMatchUp -o a.pdf --addition-first one-ten")
                                               << "--addition-first: \"one-ten\" is not a range such as 1-9: two "
                                                  "numbers from 0 to 999, the smaller first";
    QTest::newRow("Match-Up range too wide") << args("new BasicOperationsMatchUp -o a.pdf --division-first 1-1000")
                                             << "--division-first: \"1-1000\" is not a range such as 1-9: two "
                                                "numbers from 0 to 999, the smaller first";
    QTest::newRow("Match-Up limit") << args("new BasicOperationsMatchUp -o a.pdf --limit-differences ten")
                                   << "--limit-differences: give a number from 0 to 9999, or none";
    QTest::newRow("Match-Up basic facts") << args("new BasicOperationsMatchUp -o a.pdf --basic-facts add,roots")
                                         << "--basic-facts: \"roots\" is not addition, subtraction, multiplication "
                                            "or division";
    QTest::newRow("Match-Up distribution") << args("new BasicOperationsMatchUp -o a.pdf --distribution rows")
                                          << "--distribution: give random or grouped";
    QTest::newRow("Match-Up matching") << args("new BasicOperationsMatchUp -o a.pdf --matching arrows")
                                      << "--matching: give letters, lines or both";
    // An option of another worksheet type is unknown to this one.
    QTest::newRow("Quick Facts option on Match-Up") << args("new BasicOperationsMatchUp -o a.pdf --questions 5")
                                                   << "unknown option --questions for new";
    QTest::newRow("stray word") << args("new QuickFacts -o a.pdf extra") << "unexpected argument \"extra\"";
}

void TestClassSets::commandLinesAreChecked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CliParse parse = ParseCommandLine(arguments);
    QCOMPARE(parse.error, error);
    // A command is made exactly when there is no error, so the --help row yields a command too.
    QCOMPARE(parse.command.has_value(), error.isEmpty());
}

void TestClassSets::aClassSetCommandLine()
{
    // Most class-set options on one line, in both the spaced and the =value forms.
    const CliParse parse = ParseCommandLine(
        {"new", "Quick Facts", "--versions", "30", "-o", "class.pdf", "--names=pupils.txt", "--keys", "separate",
         "--keys-output", "keys.pdf", "--seed", "4294967295", "--paper", "legal", "--save", "out", "--bw",
         "--questions", "40"});
    QVERIFY2(parse.command, qPrintable(parse.error));
    const CliCommand& c = *parse.command;
    QCOMPARE(c.action, CliAction::New);
    QCOMPARE(c.typeKey, QStringLiteral("QuickFacts"));
    QCOMPARE(c.versions, 30);
    QCOMPARE(c.output, QStringLiteral("class.pdf"));
    QCOMPARE(c.namesFile, QStringLiteral("pupils.txt"));
    QCOMPARE(c.keys, AnswerKeyPlacement::Separate);
    QCOMPARE(c.keysOutput, QStringLiteral("keys.pdf"));
    // The largest 32-bit seed is accepted.
    QCOMPARE(c.seed, std::optional<uint32_t>(4294967295u));
    // "legal" parses to paper 5.
    QCOMPARE(c.paper, std::optional<int16_t>(5));
    QCOMPARE(c.saveFolder, QStringLiteral("out"));
    QVERIFY(c.blackAndWhite);
    // Only --questions is a type option here; the rest fill the command's own fields.
    QCOMPARE(int(c.typeOptions.size()), 1);

    const CliParse print = ParseCommandLine({"print", "week.tmy", "-o", "week.pdf", "--answer-keys", "0"});
    QVERIFY(print.command);
    QCOMPARE(print.command->action, CliAction::Print);
    QCOMPARE(print.command->worksheetFile, QStringLiteral("week.tmy"));
    // --answer-keys 0 is kept as a given 0, while --worksheets, not given, stays empty.
    QCOMPARE(print.command->answerKeys, std::optional<int>(0));
    QVERIFY(!print.command->worksheets);
}

void TestClassSets::quickFactsOptionsReachTheWorksheet()
{
    // Every Quick Facts option at once; the operation list mixes a word, symbols and spaces, and
    // leaves out addition.
    const CliParse parse = ParseCommandLine(
        {"new", "quickfacts", "-o", "a.pdf", "--questions", "36", "--operations", "Subtract, x,/", "--first-values",
         "2-4,7", "--second-values", "0,20", "--sum-limit", "12", "--orientation", "horizontal", "--numbering",
         "columns", "--distribution", "rows", "--per-row", "3", "--answer-lines", "no"});
    QVERIFY2(parse.command, qPrintable(parse.error));
    // SetOptionsMap returns an empty string when every option is taken.
    QCOMPARE(mModel->SetOptionsMap(parse.command->typeOptions), QString());

    const QuickFactsOptions& o = mModel->options();
    QCOMPARE(o.Questions, int16_t(36));
    QCOMPARE(o.Operations, (std::array<bool, 4>{false, true, true, true}));
    // "2-4,7" ticks 2, 3, 4 and 7: ranges and single numbers mix.
    QCOMPARE(TickedNumbers(o.FirstNum), QList<int>({2, 3, 4, 7}));
    QCOMPARE(TickedNumbers(o.SecondNum), QList<int>({0, 20}));
    // A sum limit of 12 is stored as the text "Up to 12".
    QCOMPARE(o.LimitSums, QStringLiteral("Up to 12"));
    QCOMPARE(o.Orientation, QuestionOrientation::Horizontal);
    // Numbering by columns is stored as 2, in the options and on the page settings alike.
    QCOMPARE(o.Numbering, int16_t(2));
    QCOMPARE(mModel->WS.Page().intNumbering, int16_t(2));
    // --distribution rows gives ByRow, and --per-row 3 turns the manual count on and stores "3".
    QCOMPARE(o.Mix, QuestionMix::ByRow);
    QVERIFY(o.QuestionsPerRowManual);
    QCOMPARE(o.QuestionsPerRow, QStringLiteral("3"));
    QVERIFY(!o.AnswerLine);

    // The worksheets of the set are made with them.
    mModel->Generate();
    // Generate carries the question count and the count per row onto the page settings.
    QCOMPARE(mModel->WS.Page().intQuestions, int16_t(36));
    QCOMPARE(mModel->WS.Page().intQuestionsPerRow, int16_t(3));
}

namespace {

// The Match-Up options a command line leaves on a new document.
MatchUpOptions MatchUpOptionsOf(const QStringList& arguments, QString* error)
{
    // The four words before the options make a valid new command, so only the options can cause an
    // error; the document is not loaded as new.
    const CliParse parse = ParseCommandLine(QStringList{"new", "BasicOperationsMatchUp", "-o", "a.pdf"} + arguments);
    *error = parse.error;
    MatchUpDocument document{WorksheetEnvironment()};
    if (parse.command)
        document.SetOptionsMap(parse.command->typeOptions);
    return document.options();
}

}  // namespace

void TestClassSets::matchUpOptionsReachTheWorksheet()
{
    QString error;
    // Every Match-Up option at once; " 20 - 40" shows spaces around a range are accepted.
    const MatchUpOptions o = MatchUpOptionsOf(
        {"--addition", "4", "--subtraction=7", "--multiplication", "9", "--division", "10", "--addition-first",
         "10-99", "--addition-second", "5", "--subtraction-first", " 20 - 40", "--subtraction-second", "0-19",
         "--multiplication-first", "2-12", "--multiplication-second", "0-999", "--division-first", "1-10",
         "--division-second", "3-7", "--limit-sums", "150", "--limit-differences", "12", "--distribution",
         "Grouped", "--matching", "lines"},
        &error);
    QCOMPARE(error, QString());
    QCOMPARE(o.Counts, (std::array<int16_t, 4>{4, 7, 9, 10}));
    // 4 + 7 + 9 + 10 = 30 questions in all.
    QCOMPARE(TotalQuestions(o), 30);
    const auto ranges = [](const char* low1, const char* high1, const char* low2, const char* high2) {
        return OperationRanges{{QLatin1String(low1), QLatin1String(high1)}, {QLatin1String(low2), QLatin1String(high2)}};
    };
    // A single number, such as --addition-second 5, is the range 5 to 5.
    QCOMPARE(o.Ranges[0], ranges("10", "99", "5", "5"));
    QCOMPARE(o.Ranges[1], ranges("20", "40", "0", "19"));
    QCOMPARE(o.Ranges[2], ranges("2", "12", "0", "999"));
    QCOMPARE(o.Ranges[3], ranges("1", "10", "3", "7"));
    // Giving ranges leaves every basic-facts switch off.
    QCOMPARE(o.BasicFacts, (std::array<bool, 4>{}));
    QVERIFY(o.LimitSums);
    QCOMPARE(o.SumLimit, QStringLiteral("150"));
    QVERIFY(o.LimitDifferences);
    QCOMPARE(o.DifferenceLimit, QStringLiteral("12"));
    QCOMPARE(o.Mix, MatchUpMix::Grouped);
    QCOMPARE(o.Style, MatchingStyle::ConnectingLines);

    // Limits given and taken back, and the defaults of what is not given.
    const MatchUpOptions back = MatchUpOptionsOf({"--limit-sums", "8", "--limit-sums", "none", "--matching", "letters"},
                                                 &error);
    QVERIFY(!back.LimitSums);
    // Options not given keep the values of a new options object.
    QCOMPARE(back.Counts, MatchUpOptions().Counts);
    QCOMPARE(back.Ranges, DefaultRanges());
    QCOMPARE(back.Style, MatchingStyle::Letters);

    // The worksheets of the set are made with them.
    MatchUpDocument document{WorksheetEnvironment()};
    const CliParse parse = ParseCommandLine({"new", "BasicOperationsMatchUp", "-o", "a.pdf", "--addition", "5",
                                             "--division", "3"});
    QVERIFY2(parse.command, qPrintable(parse.error));
    // Loaded as new before the options, as a set's model is in init.
    document.LoadNew();
    QCOMPARE(document.SetOptionsMap(parse.command->typeOptions), QString());
    document.Generate();
    // The page ends up with 8 questions, the 5 additions plus the 3 divisions given.
    QCOMPARE(document.WS.Page().intQuestions, int16_t(8));
}

void TestClassSets::matchUpBasicFactsKeepTheirRanges_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<bool>>("basicFacts");

    // Ranges and a difference limit give way to basic facts, before or after them.
    QTest::newRow("ranges first") << QStringList{"--subtraction-first", "30-50", "--limit-differences", "4",
                                                 "--multiplication-second", "5-8", "--basic-facts", "-,x"}
                                  << QList<bool>{false, true, true, false};
    QTest::newRow("basic facts first") << QStringList{"--basic-facts", "subtraction,multiplication",
                                                      "--subtraction-first", "30-50", "--limit-differences", "4",
                                                      "--multiplication-second", "5-8"}
                                       << QList<bool>{false, true, true, false};
    QTest::newRow("all") << QStringList{"--addition-first", "7-70", "--basic-facts", "all"}
                         << QList<bool>{true, true, true, true};
    // A later none clears an earlier all.
    QTest::newRow("none again") << QStringList{"--basic-facts", "all", "--basic-facts", "none"}
                                << QList<bool>{false, false, false, false};
}

void TestClassSets::matchUpBasicFactsKeepTheirRanges()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<bool>, basicFacts);
    QString error;
    const MatchUpOptions o = MatchUpOptionsOf(arguments, &error);
    QCOMPARE(error, QString());
    // The switches are compared in the order addition, subtraction, multiplication, division.
    QCOMPARE(QList<bool>(o.BasicFacts.begin(), o.BasicFacts.end()), basicFacts);
    QCOMPARE(o.Ranges, DefaultRanges());   // the basic-facts ranges, 1-18 subtracted from
    // A difference limit that was given is dropped along with the ranges.
    QVERIFY(!o.LimitDifferences);
}

void TestClassSets::tableSetsKeepTheirDrill_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("hidden");        // numbers to fill in on every sheet
    QTest::addColumn<bool>("oneRow");       // all of them in one row
    QTest::addColumn<QString>("firstNumber");

    // A 12 by 12 times table with its rows scrambled and 20 numbers blanked.
    QTest::newRow("scrambled 12 by 12, 20 hidden")
        << QStringList{"MultiplicationTables", "--table", "12x12", "--scramble", "rows", "--hide", "20"} << 20
        << false << "";
    // A hundred table counting by 3 from 3 with one row of 10 hidden: its first number is 3 and
    // its hundredth 3 + 99 × 3 = 300.
    QTest::newRow("counting by 3, a row hidden")
        << QStringList{"HundredTable", "--hide-rows", "1", "--step", "3", "--start", "3"} << 10 << true << "3";
}

void TestClassSets::tableSetsKeepTheirDrill()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, hidden);
    QFETCH(bool, oneRow);
    QFETCH(QString, firstNumber);
    // -o goes last, after the type and its options.
    const CliParse parse = ParseCommandLine(QStringList{"new"} + arguments + QStringList{"-o", "a.pdf"});
    QVERIFY2(parse.command, qPrintable(parse.error));
    std::unique_ptr<WorksheetDocument> model = WorksheetTypes::CreateDocument(parse.command->typeKey, WorksheetEnvironment());
    QVERIFY(model);
    model->LoadNew();
    // Options are applied after LoadNew, so they replace the new document's values.
    QCOMPARE(model->SetOptionsMap(parse.command->typeOptions), QString());
    model->Generate();
    // Both types are number tables; only the times table gets the grid and scramble checks.
    auto* table = dynamic_cast<NumberTableDocument*>(model.get());
    QVERIFY(table);
    QCOMPARE(table->HiddenNumbers().size(), hidden);
    if (auto* tables = dynamic_cast<TablesDocument*>(table)) {
        QCOMPARE(tables->GridSize(), 12);
        QVERIFY(tables->RowsScrambled() && !tables->ColumnsScrambled());
    }
    if (!firstNumber.isEmpty()) {
        QCOMPARE(table->Number(1).Caption, firstNumber);
        QCOMPARE(table->Number(100).Caption, QStringLiteral("300"));
    }

    // Two versions with keys after each: sheets on pages 1 and 3, their keys on 2 and 4.
    const ClassSetRequest set = request(2, AnswerKeyPlacement::AfterEach);
    QCOMPARE(WriteClassSet(*model, set).outcome, ClassSetOutcome::Written);
    const PdfText text = ReadPdf(set.output);
    QCOMPARE(int(text.pages.size()), 4);
    QVERIFY2(PageWords(text, 1) != PageWords(text, 3), "two versions are the same");
    for (int sheet : {1, 3}) {
        // The sheet leaves its gaps empty (no white text to copy), and its
        // key fills in exactly those.
        const QStringList extra = Extra(PageWords(text, sheet + 1), PageWords(text, sheet));
        // The key's extra words are the hidden numbers, one each.
        QCOMPARE(int(extra.size()), hidden);
        // The reverse difference is empty: every word of the sheet, with its place, is also on the
        // key.
        QCOMPARE(Extra(PageWords(text, sheet), PageWords(text, sheet + 1)), QStringList());
        QSet<QString> rows;
        // section(',', 1) keeps the top coordinate, so "42@1203,2504" gives "2504" and words
        // sharing a top share a row.
        for (const QString& word : extra)
            rows.insert(word.section(QLatin1Char(','), 1));
        // All the hidden numbers must be on one row in the hundred-table row only.
        QCOMPARE(rows.size() == 1, oneRow);
    }
}

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(TestClassSets)
#include "tst_classsets.moc"
