// Worksheet documents written into the file record and restored from it,
// without any window, and the safe write of a file.

#include "common/safefilewrite.h"
#include "common/stagedfile.h"
#include "files/roundhalfeven.h"
#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "files/worksheetfilemapping.h"
#include "page/pagemodel.h"
#include "settings/random.h"
#include "support/filesizelimit.h"
#include "support/tempstore.h"
#include "page/colors.h"
#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/tables/tablesdocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Tests, with Qt Test and no window, that each worksheet document type survives being turned into
// a file record, encoded to bytes, decoded and rebuilt as a new document, with its options,
// captions, header and font settings, hidden numbers and positions intact and its answer key
// opening hidden. Other cases give the decoder values far outside any sensible range and expect a
// usable page, with defaults standing in for the bad values. The last cases drive WriteFileSafely
// and SameFile against real files, links, pipes, sockets and folders in temporary directories.
// init gives each case a fresh TempStore and a fixed random seed, so generated questions repeat
// from run to run.
QuickFactsOptions EveryOptionChanged()
{
    QuickFactsOptions o;
    // The later checks use this same 37 as the count for captions, positions and intQuestions.
    o.Questions = 37;
    o.Operations = {false, true, true, true};
    o.FirstNum = NumbersFromTo(11, 20);
    o.SecondNum = NumbersFromTo(2, 9);
    o.LimitSums = QStringLiteral("Up to 12");
    o.QuestionsPerRowManual = true;
    o.QuestionsPerRow = QStringLiteral("3");
    o.AnswerLine = false;
    o.Numbering = 2;
    o.Orientation = QuestionOrientation::Horizontal;
    o.Mix = QuestionMix::ByRow;
    return o;
}

// The record of a document, through its bytes, as another start reads it.
WorksheetFileRecord ThroughBytes(const WorksheetDocument& document)
{
    // Encoding and then decoding means the record handed back is the one a reader gets from the
    // bytes, not the one built in memory; only Record is taken from the result.
    const WorksheetRecordResult read = DecodeWorksheetRecord(EncodeWorksheetRecord(RecordOfDocument(document)));
    return read.Record;
}

// Collects the Caption of the elements called name at indexes 1 to count, in order. Each of those
// indexes must exist, because the result of Find is dereferenced directly.
QStringList Captions(const PageModel& page, const QString& name, int count)
{
    QStringList captions;
    for (int i = 1; i <= count; ++i)
        captions << page.Find(name, i)->Caption;
    return captions;
}

}  // namespace

class TestSavedWorksheets : public QObject {
    Q_OBJECT

private slots:
    // Seed 5 makes Generate draw the same questions on every run, so a failing comparison can be
    // reproduced.
    void init()
    {
        mStore = std::make_unique<TempStore>();
        SeedRandom(5);
    }
    // Dropping the store after each case means the next init starts from an empty one.
    void cleanup() { mStore.reset(); }

    void aQuickFactsWorksheetComesBackAsItWas();
    void aMatchUpWorksheetComesBackWithItsShuffle();
    void tablesComeBackWithTheirGaps();
    void positionsRoundHalfToEven_data();
    void positionsRoundHalfToEven();
    void aFontNotInstalledOpensAsTheDefault();
    void hostilePageValuesKeepAPage_data();
    void hostileLabelSizeKeepsTheTitle_data();
    void hostileLabelSizeKeepsTheTitle();
    void hostilePageValuesKeepAPage();
    void aFailedWriteKeepsThePreviousFile();
    void onlyARegularFileIsWrittenOver_data();
    void onlyARegularFileIsWrittenOver();
    void aLinkToAFileStaysALink();
    void sameFileByAnyName_data();
    void sameFileByAnyName();

private:
    // Created in init and released in cleanup, so it lasts for exactly one test case.
    std::unique_ptr<TempStore> mStore;
};

void TestSavedWorksheets::aQuickFactsWorksheetComesBackAsItWas()
{
    QuickFactsDocument saved{WorksheetEnvironment()};
    saved.setOptions(EveryOptionChanged());
    // LoadNew comes after setOptions so the page is built with the changed options. Generate then
    // draws the 37 questions, and Answers shows the key, which the restore must hide again.
    saved.LoadNew();
    saved.WS.Font().strName = QStringLiteral("Times New Roman");
    saved.WS.Font().sngSize = 9.75f;
    saved.WS.Font().lngColor = 0x804020;
    saved.WS.Lines().intPrintWidth = 6;
    // Header label 4 is among the labels 0 to 9 checked below, and its non-ASCII characters check
    // that the text survives the bytes unchanged.
    saved.WS.HdrFtr().Labels(4).strCaption = QStringLiteral("Café Fractions – Week 3");
    saved.ApplyHeaderFooter(false);
    saved.ApplyFontSettings();
    saved.Generate();
    saved.Answers();

    // DocumentFromRecord picks the document class from this type key, and the dynamic_cast below
    // confirms that it picked the right one.
    const WorksheetFileRecord record = ThroughBytes(saved);
    QCOMPARE(record.WorksheetType, QStringLiteral("QuickFacts"));
    const std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(record, WorksheetEnvironment());
    QVERIFY(opened);
    auto* restored = dynamic_cast<QuickFactsDocument*>(opened.get());
    QVERIFY(restored);

    // The options come back as they were, with no new questions drawn.
    const QuickFactsOptions a = saved.options();
    const QuickFactsOptions b = restored->options();
    QCOMPARE(b.Questions, a.Questions);
    QCOMPARE(b.Operations, a.Operations);
    QCOMPARE(b.FirstNum, a.FirstNum);
    QCOMPARE(b.SecondNum, a.SecondNum);
    QCOMPARE(b.LimitSums, a.LimitSums);
    QCOMPARE(b.QuestionsPerRowManual, a.QuestionsPerRowManual);
    QCOMPARE(b.QuestionsPerRow, a.QuestionsPerRow);
    QCOMPARE(b.AnswerLine, a.AnswerLine);
    QCOMPARE(b.Numbering, a.Numbering);
    QCOMPARE(b.Orientation, a.Orientation);
    QCOMPARE(b.Mix, a.Mix);
    // Comparing all 37 captions of each question label shows that the restored document reuses the
    // saved questions rather than drawing new ones.
    for (const char* name : {"lblFirstNum", "lblOperand", "lblLastNum", "lblAnswer", "lblNumber"})
        QCOMPARE(Captions(restored->page(), QLatin1String(name), 37), Captions(saved.page(), QLatin1String(name), 37));
    // The same header, font and lines; the answer key hidden.
    for (int i = 0; i <= 9; ++i) {
        // The restored header settings are compared with the captions on the saved page, so the
        // settings and the page labels must agree after a restore.
        QCOMPARE(restored->WS.HdrFtr().Labels(i).strCaption, saved.page().Find(QStringLiteral("lblHdrFtr"), i)->Caption);
        QCOMPARE(restored->page().Find(QStringLiteral("lblHdrFtr"), i)->Visible,
                 saved.page().Find(QStringLiteral("lblHdrFtr"), i)->Visible);
    }
    QCOMPARE(restored->WS.Font().strName, QStringLiteral("Times New Roman"));
    QCOMPARE(restored->WS.Font().sngSize, 9.75f);
    QCOMPARE(restored->WS.Font().lngColor, 0x804020);
    QCOMPARE(restored->WS.Lines().intPrintWidth, int16_t(6));
    QCOMPARE(restored->WS.Page().intQuestions, int16_t(37));
    // The key was showing at save time but must open hidden, both as a flag and on the first
    // answer label.
    QVERIFY(!restored->AnswersShown());
    QVERIFY(!restored->page().Find(QStringLiteral("lblAnswer"), 1)->Visible);
    // Laid out again, every question stands where it stood.
    for (int i = 1; i <= 37; ++i) {
        const PageElement* before = saved.page().Find(QStringLiteral("lblFirstNum"), i);
        const PageElement* after = restored->page().Find(QStringLiteral("lblFirstNum"), i);
        // Question labels must come back at exactly the same position, unlike the key lines of the
        // match-up test, which are compared with rounded values.
        QCOMPARE(after->Left, before->Left);
        QCOMPARE(after->Top, before->Top);
    }
}

void TestSavedWorksheets::aMatchUpWorksheetComesBackWithItsShuffle()
{
    MatchUpOptions o;
    // The counts per operation add up to 8 + 8 + 7 + 7 = 30, the intQuestions value and the
    // caption count checked below.
    o.Counts = {8, 8, 7, 7};
    o.Ranges[size_t(MatchUpOperation::Multiplication)] = {{QStringLiteral("2"), QStringLiteral("12")},
                                                          {QStringLiteral("3"), QStringLiteral("15")}};
    SetBasicFacts(o, MatchUpOperation::Subtraction, true);
    o.LimitSums = true;
    o.SumLimit = QStringLiteral("15");
    o.DifferenceLimit = QString();   // a blank box, kept while unticked
    o.Mix = MatchUpMix::Grouped;
    o.Style = MatchingStyle::ConnectingLines;
    MatchUpDocument saved{WorksheetEnvironment()};
    saved.setOptions(o);
    saved.LoadNew();
    saved.Generate();
    saved.Answers();

    const WorksheetFileRecord record = ThroughBytes(saved);
    QCOMPARE(record.WorksheetType, QStringLiteral("BasicOperationsMatchUp"));
    const std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(record, WorksheetEnvironment());
    auto* restored = dynamic_cast<MatchUpDocument*>(opened.get());
    QVERIFY(restored);

    const MatchUpOptions a = saved.options();
    const MatchUpOptions b = restored->options();
    QCOMPARE(b.Counts, a.Counts);
    QCOMPARE(b.Ranges, a.Ranges);
    QCOMPARE(b.BasicFacts, a.BasicFacts);
    QCOMPARE(b.LimitSums, a.LimitSums);
    QCOMPARE(b.SumLimit, a.SumLimit);
    QCOMPARE(b.LimitDifferences, a.LimitDifferences);
    QCOMPARE(b.DifferenceLimit, a.DifferenceLimit);
    QCOMPARE(b.Mix, a.Mix);
    QCOMPARE(b.Style, a.Style);
    QCOMPARE(restored->WS.Page().intQuestions, int16_t(30));

    // The same questions, the same shuffle, the key lines where they were.
    for (const char* name : {"lblFirstNum", "lblOperand", "lblLastNum", "lblThirdNum", "lblFourthNum", "lblAnswer"})
        QCOMPARE(Captions(restored->page(), QLatin1String(name), 30), Captions(saved.page(), QLatin1String(name), 30));
    for (int i = 1; i <= 30; ++i) {
        const PageElement* before = saved.page().Find(QStringLiteral("linHoriz"), i);
        const PageElement* after = restored->page().Find(QStringLiteral("linHoriz"), i);
        // Line ends come back as RoundHalfEven of the saved coordinates, so for example 12.5 is
        // restored as 12 and 13.5 as 14.
        QCOMPARE(after->X1, double(RoundHalfEven(before->X1)));
        QCOMPARE(after->Y2, double(RoundHalfEven(before->Y2)));
        // The circled-number image stays visible for each of the 30 questions while the key is
        // hidden.
        QVERIFY(restored->page().Find(QStringLiteral("imgDot2"), i)->Visible);
    }
    // Opened with the key hidden and the numbers circled; the key of the
    // chosen style comes back on demand.
    QVERIFY(!restored->AnswersShown());
    QVERIFY(!restored->page().Find(QStringLiteral("linHoriz"), 1)->Visible);
    // One drawing per question, 30 in all, is present even while the key is hidden.
    QCOMPARE(int(restored->page().Drawings().size()), 30);
    // Answers on the restored document shows the connecting-line key: the last line becomes
    // visible, while lblAnswer and lblThirdNum stay hidden under this style.
    restored->Answers();
    QVERIFY(restored->page().Find(QStringLiteral("linHoriz"), 30)->Visible);
    QVERIFY(!restored->page().Find(QStringLiteral("lblAnswer"), 30)->Visible);
    QVERIFY(!restored->page().Find(QStringLiteral("lblThirdNum"), 1)->Visible);
}

void TestSavedWorksheets::tablesComeBackWithTheirGaps()
{
    TablesDocument tables{WorksheetEnvironment()};
    // Scrambled columns, hidden row 5 and one clicked number together must leave HiddenNumbers
    // non-empty, and that is asserted before the comparison.
    tables.SetKind(TableKind::Multiplication12);
    tables.LoadNew();
    tables.Generate();
    tables.ScrambleColumns();
    tables.HideRow(5);
    tables.ElementClicked(tables.Number(3));
    tables.Answers();

    HundredTableDocument hundred{WorksheetEnvironment()};
    // The negative start and step of 3 are kept as text, so the options must come back as the same
    // strings.
    hundred.SetStartText(QStringLiteral("-20"));
    hundred.SetStepText(QStringLiteral("3"));
    hundred.LoadNew();
    hundred.Generate();
    hundred.HideRandom();

    // Both documents go through the same NumberTableDocument checks, and typeKey gives the record
    // type expected for each one.
    for (NumberTableDocument* saved : std::initializer_list<NumberTableDocument*>{&tables, &hundred}) {
        const WorksheetFileRecord record = ThroughBytes(*saved);
        QCOMPARE(record.WorksheetType, saved->typeKey());
        const std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(record, WorksheetEnvironment());
        auto* restored = dynamic_cast<NumberTableDocument*>(opened.get());
        QVERIFY(restored);
        QCOMPARE(restored->GridSize(), saved->GridSize());
        QCOMPARE(restored->WS.Page().intQuestions, saved->WS.Page().intQuestions);
        const int n = saved->NumberCount();
        for (int k = 1; k <= n; ++k)
            QCOMPARE(restored->Number(k).Caption, saved->Number(k).Caption);
        // The same numbers to fill in, hidden again (the key was showing).
        QVERIFY(!saved->HiddenNumbers().isEmpty());
        QCOMPARE(restored->HiddenNumbers(), saved->HiddenNumbers());
        QVERIFY(!restored->AnswersShown());
        // Hidden numbers open in white and so look blank; after Answers the first hidden number
        // turns red.
        for (int k : restored->HiddenNumbers())
            QCOMPARE(restored->Number(k).ForeColor, ColorWhite);
        restored->Answers();
        QCOMPARE(restored->Number(restored->HiddenNumbers().first()).ForeColor, ColorRed);
    }

    // A second round trip checks the options that belong to one type only. The static_cast relies
    // on this record yielding a TablesDocument, which the loop's dynamic_cast has already shown.
    const std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(ThroughBytes(tables), WorksheetEnvironment());
    auto* restoredTables = static_cast<TablesDocument*>(opened.get());
    QCOMPARE(restoredTables->options().Kind, TableKind::Multiplication12);
    // Only the columns were scrambled, so the rows must come back unscrambled.
    QVERIFY(restoredTables->ColumnsScrambled() && !restoredTables->RowsScrambled());
    // The corner label at index 0 must carry the same sign the saved document reports through
    // CornerSign.
    QCOMPARE(restoredTables->page().Find(QStringLiteral("lblFactorH"), 0)->Caption, tables.CornerSign());
    const std::unique_ptr<WorksheetDocument> openedHundred =
        DocumentFromRecord(ThroughBytes(hundred), WorksheetEnvironment());
    const HundredTableOptions o = static_cast<HundredTableDocument*>(openedHundred.get())->options();
    QCOMPARE(o.StartAt, QStringLiteral("-20"));
    QCOMPARE(o.IncrementBy, QStringLiteral("3"));
}

void TestSavedWorksheets::positionsRoundHalfToEven_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<int>("stored");
    // Half values go to the even neighbour, so 12.5 becomes 12 and 13.5 becomes 14. 13.49 is below
    // half and becomes 13.
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("13.49") << 13.49 << 13;
}

void TestSavedWorksheets::positionsRoundHalfToEven()
{
    QFETCH(double, left);
    QuickFactsDocument document{WorksheetEnvironment()};
    document.LoadNew();
    PageElement* label = document.page().Find(QStringLiteral("lblFirstNum"), 1);
    label->Left = left;
    // Top = left + 100 puts the same rounding on a second field: 112.5 becomes 112, 113.5 becomes
    // 114 and 113.49 becomes 113.
    label->Top = left + 100;
    // The record is built without going through bytes, so any rounding seen here happens when the
    // record is built.
    const WorksheetFileRecord record = RecordOfDocument(document);
    // The scan returns at the first lblFirstNum with index 1, and QFAIL after the loop turns a
    // missing control into a failure instead of a silent pass.
    for (int j = 0; j < record.ControlCount(); ++j) {
        const ControlRecord& r = record.Controls.Elements[size_t(j)];
        if (r.Name == QLatin1String("lblFirstNum") && r.Index == 1) {
            QTEST(r.Left, "stored");
            QCOMPARE(r.Top, RoundHalfEven(left + 100));
            QCOMPARE(r.Width, label->Width);   // sizes keep their fraction
            return;
        }
    }
    QFAIL("lblFirstNum(1) is not in the record");
}

void TestSavedWorksheets::aFontNotInstalledOpensAsTheDefault()
{
    QuickFactsDocument saved{WorksheetEnvironment()};
    saved.LoadNew();
    WorksheetFileRecord record = ThroughBytes(saved);
    // Swapping names in the decoded record gives the restore one font name that is not installed
    // and one that differs from an installed name only in letter case.
    record.Values[FileValue::FontName] = TaggedValue::FromText(QStringLiteral("Comic Sans Nowhere"));
    record.Values[FileValue::HdrFtrFontName] = TaggedValue::FromText(QStringLiteral("arial"));   // case matters
    // A page label keeps the font the file names.
    for (ControlRecord& r : record.Controls.Elements)
        if (r.Name == QLatin1String("lblFirstNum") && r.Index == 1)
            r.FontName = QStringLiteral("Comic Sans Nowhere");

    QuickFactsDocument opened{WorksheetEnvironment()};
    // The installed list and fallback are passed in rather than read from the machine, so the
    // outcome does not depend on which fonts the machine has.
    FileRestoreFonts fonts;
    fonts.installed = {QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
    fonts.fallback = QStringLiteral("Arial");
    // LoadFromFile calls the Settings and Controls hooks, so the check inside Controls runs during
    // the load, before LoadFromFile returns.
    WorksheetDocument::FileRestore restore;
    restore.Settings = [&](WorksheetDocument& d) {
        // Only the settings are checked against the installed list; the controls are restored from
        // the record as they stand.
        RestoreWorksheetSettings(d.WS, record, fonts.installed, fonts.fallback);
    };
    restore.Controls = [&](WorksheetDocument& d) {
        RestoreWorksheetControls(d, record);
        QCOMPARE(d.page().Find(QStringLiteral("lblFirstNum"), 1)->Font.Name, QStringLiteral("Comic Sans Nowhere"));
    };
    opened.LoadFromFile(restore);
    // Both setting names end up as the fallback spelling: the unknown name is replaced, and the
    // lowercase name is not accepted as a match.
    QCOMPARE(opened.WS.Font().strName, QStringLiteral("Arial"));
    QCOMPARE(opened.WS.HdrFtr().General().strFontName, QStringLiteral("Arial"));
}

void TestSavedWorksheets::hostilePageValuesKeepAPage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("value");
    QTest::newRow("paper height 1e23") << int(FileValue::PaperHeight) << 1e23f;
    QTest::newRow("top margin 1e23") << int(FileValue::TMargin) << 1e23f;
    // The paper size is a whole-number code and so is stored with FromInteger, while every other
    // row is stored as a single-precision value.
    QTest::newRow("negative paper code") << int(FileValue::PaperSize) << -4.0f;
    QTest::newRow("left margin past half the paper") << int(FileValue::LMargin) << 200.0f;
    QTest::newRow("font size 1e30") << int(FileValue::FontSize) << 1e30f;
}

void TestSavedWorksheets::hostilePageValuesKeepAPage()
{
    QFETCH(int, index);
    QFETCH(float, value);
    QuickFactsDocument saved{WorksheetEnvironment()};
    saved.LoadNew();
    WorksheetFileRecord record = ThroughBytes(saved);
    // The value is written into the decoded record, so it reaches DocumentFromRecord as though a
    // file had held it; -4.0f becomes the int16_t -4.
    record.Values[size_t(index)] = index == FileValue::PaperSize ? TaggedValue::FromInteger(int16_t(value))
                                                                   : TaggedValue::FromSingle(value);
    const std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(record, WorksheetEnvironment());
    const clsPage& page = opened->WS.Page();
    // For each bad row, the expected page is paper code 1 with height 396 and a drawing surface of
    // 396, a top margin from 0 to 198, a left margin from 0 to 153, a workspace taller than 100
    // and a font no larger than 12.75. A left margin of 200, for example, must end up inside 0 to
    // 153.
    QCOMPARE(page.intPaperSize, int16_t(1));
    QCOMPARE(page.sngPaperHeight, 396.0f);
    QVERIFY(page.sngTMargin >= 0 && page.sngTMargin <= 198);
    QVERIFY(page.sngLMargin >= 0 && page.sngLMargin <= 153);
    QVERIFY(page.sngWrkSpcHeight > 100);
    QCOMPARE(opened->page().SurfaceHeight(), 396.0);
    QVERIFY(opened->WS.Font().sngSize <= 12.75f);
    QVERIFY(opened->page().Find(QStringLiteral("lblFirstNum"), 1)->Visible);
}

void TestSavedWorksheets::hostileLabelSizeKeepsTheTitle_data()
{
    QTest::addColumn<float>("size");
    // Each size is huge, large, zero, negative, NaN or infinite, and each must be replaced by the
    // title's usual size.
    QTest::newRow("1e30") << 1e30f;
    QTest::newRow("5000") << 5000.0f;
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -12.0f;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
}

void TestSavedWorksheets::hostileLabelSizeKeepsTheTitle()
{
    QFETCH(float, size);
    const QString title = QStringLiteral("Fractions, week 3");
    QuickFactsDocument saved{WorksheetEnvironment()};
    saved.LoadNew();
    PageElement& savedTitle = saved.page().label(QStringLiteral("lblHdrFtr"), 4);
    savedTitle.SetCaption(title);
    savedTitle.Show();
    // The title's size before any change is the value every bad size must be restored to.
    const double freshSize = savedTitle.Font.Size;
    WorksheetFileRecord record = ThroughBytes(saved);
    bool found = false;
    // The bad size goes into every matching control, and found ensures the record holds the title,
    // so the test cannot pass with nothing changed.
    for (ControlRecord& control : record.Controls.Elements)
        if (control.Name == QLatin1String("lblHdrFtr") && control.Index == 4) {
            control.FontSize = size;
            found = true;
        }
    QVERIFY(found);

    const std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(record, WorksheetEnvironment());
    const PageElement& shown = opened->page().label(QStringLiteral("lblHdrFtr"), 4);
    QCOMPARE(shown.Caption, title);
    QVERIFY(shown.Visible);
    // Both the page label and the header settings must get back the fresh size, while the caption
    // and the visibility must survive.
    QCOMPARE(shown.Font.Size, freshSize);
    QCOMPARE(opened->WS.HdrFtr().Labels(4).strCaption, title);
    QCOMPARE(double(opened->WS.HdrFtr().Labels(4).sngFontSize), freshSize);
}

void TestSavedWorksheets::aFailedWriteKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week 3.tmy"));
    QString error;
    // This first save writes known content that every later failure must leave in place.
    QVERIFY(WriteFileSafely(path, QByteArray("the worksheet saved last week"), &error));
    // The disk fills half-way through the next save.
    const ByteWriter halfThenFull = [](QIODevice& device, const QByteArray& bytes) {
        device.write(bytes.left(bytes.size() / 2));
        return false;
    };
    QVERIFY(!WriteFileSafely(path, QByteArray(4096, 'x'), &error, halfThenFull));
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the worksheet saved last week"));
    // After the failure the file still holds the old text and is the only file in the folder, so
    // no partial or temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("week 3.tmy")});
    // The disk really fills: the write itself succeeds into the file's
    // buffer, and only emptying the buffer fails.
    {
        // Writing 4096 bytes under a limit of 100 must fail; the block restricts diskFull to this
        // one write.
        FileSizeLimit diskFull(100);
        QVERIFY(diskFull.isSet());
        error.clear();
        QVERIFY(!WriteFileSafely(path, QByteArray(4096, 'y'), &error));
    }
    QVERIFY(!error.isEmpty());
    // The content is read again from the start through the handle opened above.
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll(), QByteArray("the worksheet saved last week"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("week 3.tmy")});
    // A folder that does not exist: a reason, and no file.
    QVERIFY(!WriteFileSafely(dir.filePath(QStringLiteral("gone/a.tmy")), QByteArray("x"), &error));
    QVERIFY(!error.isEmpty());
}

void TestSavedWorksheets::onlyARegularFileIsWrittenOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Each reason is a piece of text the error must contain; pipes, sockets, a link to a pipe and
    // the null device all share the same text.
    QTest::newRow("a pipe") << "fifo" << "is a device, a pipe or a socket";
    QTest::newRow("a socket") << "socket" << "is a device, a pipe or a socket";
    QTest::newRow("a folder") << "folder" << "is a folder";
    QTest::newRow("a link to a pipe") << "link to fifo" << "is a device, a pipe or a socket";
    // Only looked at: a refused target is never opened.
    QTest::newRow("the system's null device") << "/dev/null" << "is a device, a pipe or a socket";
}

void TestSavedWorksheets::onlyARegularFileIsWrittenOver()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QString target = dir.filePath(QStringLiteral("out.tmy"));
    const QByteArray encoded = QFile::encodeName(target);
    // listener stays -1 except in the socket case, so the guard only closes a real descriptor.
    int listener = -1;
    if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(encoded.constData(), 0600) == 0);
    } else if (kind == QLatin1String("link to fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QVERIFY(QFile::link(pipe, target));
    } else if (kind == QLatin1String("socket")) {
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less than leaves at least one zero byte in the zero-filled sun_path, so the
        // path stays NUL-terminated.
        QVERIFY(size_t(encoded.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
        // Binding creates the socket entry at the target path.
        QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(target));
    } else {
        // Any other kind is used as the path itself, for example /dev/null, which lies outside the
        // temporary folder.
        target = kind;
    }
    const auto closeSocket = qScopeGuard([listener] { if (listener >= 0) ::close(listener); });
    // The listing includes hidden and system entries and is compared after the write, so any
    // leftover temporary entry would show.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    struct stat old;
    // lstat records the entry itself rather than what a link points to, so the link-to-pipe case
    // is compared as a link.
    QVERIFY(::lstat(QFile::encodeName(target).constData(), &old) == 0);

    QString error;
    // Every kind must be refused, with an error that names both the reason and the target in
    // native separators.
    QVERIFY(!WriteFileSafely(target, QByteArray("worksheet"), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    struct stat now;
    QVERIFY(::lstat(QFile::encodeName(target).constData(), &now) == 0);
    // An unchanged mode and inode mean the entry was neither replaced nor turned into a different
    // kind of entry.
    QCOMPARE(now.st_mode, old.st_mode);
    QCOMPARE(now.st_ino, old.st_ino);
}

void TestSavedWorksheets::aLinkToAFileStaysALink()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("real.tmy"));
    const QString link = dir.filePath(QStringLiteral("link.tmy"));
    QVERIFY(WriteFileSafely(file, QByteArray("old"), nullptr));
    // Owner-only read and write, 0600, must still hold on the file after it is written through the
    // link.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(QFile::link(file, link));
    QString error;
    // Writing through the link must update the real file and leave the link as a symlink, not
    // replace it with a regular file.
    QVERIFY2(WriteFileSafely(link, QByteArray("new"), &error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("new"));
    // The old file's permissions carry over.
    struct stat info;
    QVERIFY(::stat(QFile::encodeName(file).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
}

void TestSavedWorksheets::sameFileByAnyName_data()
{
    QTest::addColumn<QString>("other");  // beside a.tmy
    QTest::addColumn<bool>("same");
    // a.tmy is reached by its own name, through dot-dot, by a symlink, by a hard link and through
    // a link to its folder. b.tmy is a different file, and c.tmy is never created.
    QTest::newRow("the same name") << "a.tmy" << true;
    QTest::newRow("through dot-dot") << "sub/../a.tmy" << true;
    QTest::newRow("a link") << "link.tmy" << true;
    QTest::newRow("a hard link") << "hard.tmy" << true;
    QTest::newRow("a link to the folder") << "folderlink/a.tmy" << true;
    QTest::newRow("another file") << "b.tmy" << false;
    QTest::newRow("a file not made yet") << "c.tmy" << false;
}

void TestSavedWorksheets::sameFileByAnyName()
{
    QFETCH(QString, other);
    QFETCH(bool, same);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // sub must exist for sub/../a.tmy to resolve.
    QVERIFY(folder.mkdir(QStringLiteral("sub")));
    QVERIFY(WriteFileSafely(folder.filePath(QStringLiteral("a.tmy")), "a", nullptr));
    // b.tmy holds the same bytes as a.tmy, so equal content must not count as the same file.
    QVERIFY(WriteFileSafely(folder.filePath(QStringLiteral("b.tmy")), "a", nullptr));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("a.tmy")), folder.filePath(QStringLiteral("link.tmy"))));
    // folderlink points at the temporary folder itself, so folderlink/a.tmy names a.tmy.
    QVERIFY(QFile::link(dir.path(), folder.filePath(QStringLiteral("folderlink"))));
    // A hard link gives the same file a second name with no link entry to follow, so the names
    // alone do not show that the two are one file.
    QVERIFY(::link(QFile::encodeName(folder.filePath(QStringLiteral("a.tmy"))).constData(),
                   QFile::encodeName(folder.filePath(QStringLiteral("hard.tmy"))).constData()) == 0);
    // The check runs in both argument orders, so SameFile must give the same answer whichever side
    // holds the other path.
    QCOMPARE(SameFile(folder.filePath(QStringLiteral("a.tmy")), folder.filePath(other)), same);
    QCOMPARE(SameFile(folder.filePath(other), folder.filePath(QStringLiteral("a.tmy"))), same);
}

QTEST_MAIN(TestSavedWorksheets)
#include "tst_savedworksheets.moc"
