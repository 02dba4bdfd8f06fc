// The two table worksheets without a window: the grid, the numbers and
// their factors, scrambling, hiding and showing, the answer key, and the
// hundred table's counting.

#include "page/colors.h"
#include "page/pagemodel.h"
#include "settings/random.h"
#include "support/tablesheet.h"
#include "worksheets/hundredtable/hundredtablepage.h"
#include "worksheets/tables/tablecells.h"
#include "worksheets/tables/tablespage.h"

#include <QLocale>
#include <QtTest>
#include <algorithm>

using namespace Tables;
namespace TE = TablesElements;
namespace HE = HundredTable::HundredTableElements;

// Tests the table and hundred table documents through the TablesSheet and HundredSheet fixtures,
// with no window shown. Each test builds a sheet, drives the document's methods (Generate, the
// Hide and Scramble calls, ElementClicked, Answers) and then checks the captions, visibility,
// colours, tags and positions of the page elements it writes to. The last tests check
// DescribeHidden and DrawHidden directly. init reseeds the random source before every test, so
// each test's random hides and scrambles repeat from run to run. The two metatype declarations let
// TableKind and HiddenPattern be used as data columns and with QFETCH.
Q_DECLARE_METATYPE(TableKind)
Q_DECLARE_METATYPE(Tables::HiddenPattern)

namespace {

// Only the kind is set; every other option keeps its default.
TablesOptions Kind(TableKind kind)
{
    TablesOptions options;
    options.Kind = kind;
    return options;
}

// CheckCentred compares these centres, so both the label and the square are measured the same way.
QPointF Centre(const PageElement& e)
{
    return e.Rect().center();
}

// Every shown number sits in the middle of its square.
void CheckCentred(PageModel& page, const QString& labels, const QString& boxes, int first, int last)
{
    // The range is inclusive, and first may be 0 so that a header's corner label is included.
    for (int i = first; i <= last; ++i) {
        // The tolerance of 1e-9 means the centres must match exactly, apart from rounding.
        const QPointF offset = Centre(page.label(labels, i)) - Centre(page.shape(boxes, i));
        QVERIFY2(std::abs(offset.x()) < 1e-9 && std::abs(offset.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1(%2) off its square").arg(labels).arg(i)));
    }
}

// Starts at 1, so the corner label at index 0 is never among the factors.
QStringList Factors(PageModel& page, const QString& array, int n)
{
    QStringList factors;
    for (int i = 1; i <= n; ++i)
        factors << page.label(array, i).Caption;
    return factors;
}

// Gives the header captions of a table that has not been scrambled, in order.
QStringList OneTo(int n)
{
    QStringList numbers;
    for (int i = 1; i <= n; ++i)
        numbers << QString::number(i);
    return numbers;
}

// Every cell the product of the factors its row and column show now.
void CheckProducts(PageModel& page, int n)
{
    // Cells are numbered row by row from 1. With n = 12, row 2 and column 2 give index 14, so its
    // caption must be the product of the two factors now shown in those headers. This only holds
    // for multiplication tables.
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            const int expected = page.label(TE::FactorV, r).Caption.toInt() * page.label(TE::FactorH, c).Caption.toInt();
            QCOMPARE(page.label(TE::Multiple, (r - 1) * n + c).Caption, QString::number(expected));
        }
}

// The range is inclusive. For example, Range(5, 144, 12) gives 5, 17, ..., 137, which is column 5
// of a 12 by 12 grid.
QList<int> Range(int first, int last, int step = 1)
{
    QList<int> list;
    for (int k = first; k <= last; k += step)
        list << k;
    return list;
}

}  // namespace

class TestTables : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tableGrid_data();
    void tableGrid();
    void scramblesArePermutations();
    void hidingAndTheAnswerKey();
    void factorClicksHideByPosition();
    void fontChangeLeavesHiddenNumbersHidden();
    void newPaperMovesTheGrid();

    void hundredNumbers_data();
    void hundredNumbers();
    void hundredGridAndClicks();
    void numbersShareTheSizeThatFitsTheirSquares_data();
    void numbersShareTheSizeThatFitsTheirSquares();

    void hiddenPatterns_data();
    void hiddenPatterns();
    void versionsKeepArrangementAndGaps();
};

void TestTables::initTestCase()
{
    // A fixed locale makes the hundred table group its digits with commas, as in "1,000", whatever
    // the machine's locale is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestTables::init()
{
    // Runs before each test, so the random draws do not depend on which tests ran before.
    SeedRandom(11);
}

void TestTables::tableGrid_data()
{
    QTest::addColumn<TableKind>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("corner");   // empty: the times sign
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("shows");

    // Cell 14 of a 12-wide grid is row 2, column 2, which shows 2 × 2 = 4.
    QTest::newRow("multiplication 12 by 12") << TableKind::Multiplication12 << 12 << "" << 14 << "4";
    QTest::newRow("12 by 12, last cell") << TableKind::Multiplication12 << 12 << "" << 144 << "144";
    QTest::newRow("multiplication 10 by 10") << TableKind::Multiplication10 << 10 << "" << 100 << "100";
    // In the addition table, cell 100 is row 10, column 10, which shows 10 + 10 = 20.
    QTest::newRow("addition 10 by 10") << TableKind::Addition10 << 10 << "+" << 100 << "20";
    QTest::newRow("addition, first cell") << TableKind::Addition10 << 10 << "+" << 1 << "2";
}

void TestTables::tableGrid()
{
    QFETCH(TableKind, kind);
    QFETCH(int, n);
    QFETCH(QString, corner);
    // From the largest table, so what a smaller one leaves over must go.
    TablesSheet sheet(Kind(TableKind::Multiplication12));
    // Hiding everything first means the ShownTag checks below prove that Generate shows every cell
    // again.
    sheet.document.HideAll();
    sheet.document.setOptions(Kind(kind));
    sheet.document.Generate();
    PageModel& page = sheet.page;
    const clsPage& p = sheet.ws.Page();

    // The question count is the number of cells, n * n.
    QCOMPARE(int(p.intQuestions), n * n);
    for (int i = 1; i <= 14; ++i) {
        QCOMPARE(page.line(TE::LineV, i).Visible, i <= n + 2);
        QCOMPARE(page.line(TE::LineH, i).Visible, i <= n + 2);
    }
    QCOMPARE(page.line(TE::LineV, 1).X1, double(p.sngWrkSpcLeft));
    QVERIFY(qFuzzyCompare(page.line(TE::LineV, n + 2).X1, double(p.sngWrkSpcLeft) + p.sngWrkSpcWidth));
    QVERIFY(qFuzzyCompare(page.line(TE::LineH, n + 2).Y1, double(p.sngWrkSpcTop) + p.sngWrkSpcHeight));
    const PageElement& box1 = page.shape(TE::CellBox, 1);
    // The header row and header column each take one of n + 1 equal parts, so cell 1 starts one
    // part in from the workspace's left and top edges.
    QVERIFY(qFuzzyCompare(box1.Left, double(p.sngWrkSpcLeft) + double(p.sngWrkSpcWidth) / (n + 1)));
    QVERIFY(qFuzzyCompare(box1.Top, double(p.sngWrkSpcTop) + double(p.sngWrkSpcHeight) / (n + 1)));

    // All 144 cell labels always exist; those past n * n must be hidden.
    for (int k = 1; k <= 144; ++k) {
        const PageElement& cell = page.label(TE::Multiple, k);
        QCOMPARE(cell.Visible, k <= n * n);
        if (k <= n * n) {
            QCOMPARE(cell.Tag, ShownTag);
            QCOMPARE(cell.ForeColor, sheet.ws.Font().lngColor);
        }
    }
    QFETCH(int, cell);
    QTEST(page.label(TE::Multiple, cell).Caption, "shows");
    CheckCentred(page, TE::Multiple, TE::CellBox, 1, n * n);
    // FactorH starts at 0 to include the corner sign. FactorV's index 0 is hidden (checked below),
    // so it starts at 1.
    CheckCentred(page, TE::FactorH, TE::HeaderRowBox, 0, n);
    CheckCentred(page, TE::FactorV, TE::HeaderColumnBox, 1, n);

    const PageElement& sign = page.label(TE::FactorH, 0);
    // An empty corner in the data row means the environment's times sign is expected.
    QCOMPARE(sign.Caption, corner.isEmpty() ? sheet.document.environment().Signs.Times : corner);
    QVERIFY(!sign.Caption.isEmpty());
    QVERIFY(sign.Visible && sign.Font.Bold);
    QVERIFY(!page.label(TE::FactorV, 0).Visible);
    QCOMPARE(Factors(page, TE::FactorH, n), OneTo(n));
    QCOMPARE(Factors(page, TE::FactorV, n), OneTo(n));
    // Index 13 lies past the largest table, so at least one header label in each list must always
    // be hidden.
    for (int i = 1; i <= 13; ++i) {
        QCOMPARE(page.label(TE::FactorH, i).Visible, i <= n);
        QCOMPARE(page.label(TE::FactorV, i).Visible, i <= n);
        if (i <= n)
            QVERIFY(page.label(TE::FactorH, i).Font.Bold && page.label(TE::FactorV, i).Font.Bold);
    }
    // Only the headers are bold; the cells are not.
    QVERIFY(!page.label(TE::Multiple, 1).Font.Bold);
}

void TestTables::scramblesArePermutations()
{
    TablesSheet sheet(Kind(TableKind::Multiplication12));
    PageModel& page = sheet.page;
    // Recorded before any scramble, so the check below can prove that the numbers are not laid out
    // again.
    const QPointF centre = Centre(page.label(TE::Multiple, 14));
    const QStringList inOrder = OneTo(12);
    // Rows are scrambled in two rounds and columns in the third. Each round first hides some
    // numbers, to check that scrambling shows them again.
    for (int round = 0; round < 3; ++round) {
        sheet.document.HideRandom();
        QVERIFY(!sheet.document.HiddenNumbers().isEmpty());
        if (round < 2)
            sheet.document.ScrambleRows();
        else
            sheet.document.ScrambleColumns();
        // Both header lists are checked by pointing at the name constants.
        for (const QString* factors : {&TE::FactorV, &TE::FactorH}) {
            QStringList sorted = Factors(page, *factors, 12);
            // Compares as numbers, because a text sort would put "10" before "2".
            std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
            QCOMPARE(sorted, inOrder);
        }
        // The cells must be recomputed from the headers in their new order.
        CheckProducts(page, 12);
        QVERIFY(sheet.document.HiddenNumbers().isEmpty());
        // Nothing is laid out again: a number keeps the middle of its square.
        QCOMPARE(Centre(page.label(TE::Multiple, 14)), centre);
    }
    QVERIFY(sheet.document.RowsScrambled());
    QVERIFY(sheet.document.ColumnsScrambled());
    // Generate puts the factors back in order and clears the row scramble flag.
    sheet.document.Generate();
    QCOMPARE(Factors(page, TE::FactorV, 12), inOrder);
    QVERIFY(!sheet.document.RowsScrambled());
}

void TestTables::hidingAndTheAnswerKey()
{
    // The default sheet is the 10 by 10 table, as the 100 numbers hidden below show.
    TablesSheet sheet;
    TablesDocument& doc = sheet.document;
    const int32_t font = sheet.ws.Font().lngColor;
    const auto colorOf = [&](int k) { return sheet.label(TE::Multiple, k).ForeColor; };

    // Hiding paints a number white and tags it HiddenTag.
    doc.HideAll();
    QCOMPARE(doc.HiddenNumbers(), Range(1, 100));
    QCOMPARE(colorOf(1), ColorWhite);
    QCOMPARE(sheet.label(TE::Multiple, 100).Tag, HiddenTag);
    // The answer key paints the hidden numbers red, and ClearAnswers paints them white again.
    doc.Answers();
    QVERIFY(doc.AnswersShown());
    QCOMPARE(colorOf(1), ColorRed);
    QCOMPARE(colorOf(100), ColorRed);
    doc.ClearAnswers();
    QCOMPARE(colorOf(50), ColorWhite);

    // A click shows a hidden number; the key then colours the other 99.
    QVERIFY(doc.ElementClicked(sheet.label(TE::Multiple, 5)));
    QCOMPARE(colorOf(5), font);
    QCOMPARE(sheet.label(TE::Multiple, 5).Tag, ShownTag);
    doc.Answers();
    QCOMPARE(colorOf(5), font);
    QCOMPARE(colorOf(6), ColorRed);
    // A number in the answer colour is hidden by a click, and so is a
    // shown one; a second click shows it again.
    QVERIFY(doc.ElementClicked(sheet.label(TE::Multiple, 6)));
    QCOMPARE(colorOf(6), ColorWhite);
    QVERIFY(doc.ElementClicked(sheet.label(TE::Multiple, 5)));
    QCOMPARE(colorOf(5), ColorWhite);
    // After the clicks on 6 and 5, every one of the 100 numbers is hidden again.
    QCOMPARE(doc.HiddenNumbers().size(), 100);
    QVERIFY(doc.ElementClicked(sheet.page.shape(TE::CellBox, 5)));   // the square around it
    QCOMPARE(colorOf(5), font);

    doc.ShowAllNumbers();
    QVERIFY(doc.HiddenNumbers().isEmpty());
    // The number hidden is at least one and never more than RandomHideDraws.
    doc.HideRandom();
    const QList<int> hidden = doc.HiddenNumbers();
    QVERIFY(hidden.size() >= 1 && hidden.size() <= RandomHideDraws);
    for (int k : hidden)
        QCOMPARE(colorOf(k), ColorWhite);
    // A hidden number of a smaller table is out of reach.
    QVERIFY(!doc.ElementClicked(sheet.label(TE::Multiple, 101)));
}

void TestTables::factorClicksHideByPosition()
{
    TablesSheet sheet(Kind(TableKind::Multiplication12));
    TablesDocument& doc = sheet.document;
    // Both scrambles first, so the checks below show that a click picks cells by their place in
    // the grid, not by the factor values they hold.
    doc.ScrambleRows();
    doc.ScrambleColumns();
    // Row 3 of a 12-wide grid is cells (3 − 1) × 12 + 1 = 25 through 36.
    QVERIFY(doc.ElementClicked(sheet.label(TE::FactorV, 3)));
    QCOMPARE(doc.HiddenNumbers(), Range(25, 36));
    doc.ShowAllNumbers();
    // Clicking the header box, and not only its label, hides column 5: cells 5, 17, ..., 137.
    QVERIFY(doc.ElementClicked(sheet.page.shape(TE::HeaderRowBox, 5)));
    QCOMPARE(doc.HiddenNumbers(), Range(5, 144, 12));
    doc.ShowAllNumbers();
    // The corner label and the corner box are not handled, so the clicks return false and nothing
    // is hidden.
    QVERIFY(!doc.ElementClicked(sheet.label(TE::FactorH, 0)));
    QVERIFY(!doc.ElementClicked(sheet.page.shape(TE::HeaderColumnBox, 0)));
    QVERIFY(doc.HiddenNumbers().isEmpty());
}

void TestTables::fontChangeLeavesHiddenNumbersHidden()
{
    TablesSheet sheet;
    TablesDocument& doc = sheet.document;
    // Row 2 of the 10 by 10 table is cells 11 to 20.
    doc.HideRow(2);
    // The colour is changed on the worksheet's font directly, then pushed to the page and laid
    // out.
    sheet.ws.Font().lngColor = 0x008000;
    doc.ApplyFontSettings();
    doc.FinalLayout();
    // Hidden numbers stay white while shown numbers take the new font colour.
    QCOMPARE(sheet.label(TE::Multiple, 11).ForeColor, ColorWhite);
    QCOMPARE(sheet.label(TE::Multiple, 1).ForeColor, 0x008000);
    CheckCentred(sheet.page, TE::Multiple, TE::CellBox, 1, 100);
    doc.Answers();
    // Applying the colours again keeps the answer red and leaves the hidden list as it was.
    doc.ApplyFontColors();
    QCOMPARE(sheet.label(TE::Multiple, 11).ForeColor, ColorRed);
    QCOMPARE(doc.HiddenNumbers(), Range(11, 20));
}

void TestTables::newPaperMovesTheGrid()
{
    TablesSheet sheet;
    TablesDocument& doc = sheet.document;
    // Hides one column, so that the hidden set can be checked again after the paper changes.
    doc.HideColumn(4);
    const QList<int> hidden = doc.HiddenNumbers();
    const float height = sheet.ws.Page().sngWrkSpcHeight;
    doc.SetPaper(5);   // Legal
    const clsPage& p = sheet.ws.Page();
    QVERIFY(p.sngWrkSpcHeight > height);
    QVERIFY(qFuzzyCompare(sheet.page.line(TE::LineH, 12).Y1, double(p.sngWrkSpcTop) + p.sngWrkSpcHeight));
    CheckCentred(sheet.page, TE::Multiple, TE::CellBox, 1, 100);
    QCOMPARE(doc.HiddenNumbers(), hidden);
    // A header or footer edit starts the table afresh.
    doc.AdjustLayout();
    // AdjustLayout clears every hidden number.
    QVERIFY(doc.HiddenNumbers().isEmpty());
}

void TestTables::hundredNumbers_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("shows");   // numbers 1, 10, 11, 100
    QTest::addColumn<QString>("startBox");   // after the generation
    QTest::addColumn<QString>("stepBox");

    // Each value is start + (k − 1) × step. For example, by fives from 0, number 100 is 99 × 5 =
    // 495.
    QTest::newRow("defaults") << "1" << "1" << QStringList{"1", "10", "11", "100"} << "1" << "1";
    QTest::newRow("by fives from 0") << "0" << "5" << QStringList{"0", "45", "50", "495"} << "0" << "5";
    QTest::newRow("down from 100") << "100" << "-1" << QStringList{"100", "91", "90", "1"} << "100" << "-1";
    QTest::newRow("grouped") << "1000" << "1" << QStringList{"1,000", "1,009", "1,010", "1,099"} << "1000" << "1";
    QTest::newRow("step 0") << "7" << "0" << QStringList{"7", "7", "7", "7"} << "7" << "0";
    // 9999 + 99 × 9999 = 999,900.
    QTest::newRow("largest") << "9999" << "9999"
                             << QStringList{"9,999", "99,990", "109,989", "999,900"} << "9999" << "9999";
    // −999 + 99 × 20 = 981.
    QTest::newRow("below zero") << "-999" << "20" << QStringList{"-999", "-819", "-799", "981"} << "-999" << "20";
    // A blank start is taken as 1, and the option box is set back to "1".
    QTest::newRow("blank start") << "" << "2" << QStringList{"1", "19", "21", "199"} << "1" << "2";
    // A step of only a minus sign is taken as 1.
    QTest::newRow("lone minus") << "3" << "-" << QStringList{"3", "12", "13", "102"} << "3" << "1";
    // Text that holds no whole number falls back to the defaults of 1 and 1.
    QTest::newRow("no whole number") << "5-3" << "--" << QStringList{"1", "10", "11", "100"} << "1" << "1";
}

void TestTables::hundredNumbers()
{
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QStringList, shows);
    HundredSheet sheet;
    sheet.document.SetStartText(start);
    sheet.document.SetStepText(step);
    sheet.document.Generate();
    const QStringList numbers{sheet.label(HE::Number, 1).Caption, sheet.label(HE::Number, 10).Caption,
                              sheet.label(HE::Number, 11).Caption, sheet.label(HE::Number, 100).Caption};
    QCOMPARE(numbers, shows);
    // The option strings afterwards hold the values that were actually used, not the text that was
    // typed.
    QTEST(sheet.document.options().StartAt, "startBox");
    QTEST(sheet.document.options().IncrementBy, "stepBox");
    // Generate leaves nothing hidden.
    QVERIFY(sheet.document.HiddenNumbers().isEmpty());
    CheckCentred(sheet.page, HE::Number, HE::Box, 1, 100);
}

void TestTables::numbersShareTheSizeThatFitsTheirSquares_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("size");  // of the worksheet font
    QTest::addColumn<bool>("smaller");
    // Numbers this short fit at the worksheet size, so the font is not made smaller.
    QTest::newRow("1 to 100 at the usual size") << "1" << "1" << 8.25 << false;
    QTest::newRow("by 999 from 9999") << "9999" << "999" << 8.25 << true;
    QTest::newRow("by -999 from -999") << "-999" << "-999" << 8.25 << true;
    QTest::newRow("largest numbers at the largest size") << "9999" << "9999" << 13.0 << true;
}

void TestTables::numbersShareTheSizeThatFitsTheirSquares()
{
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(double, size);
    QFETCH(bool, smaller);
    HundredSheet sheet;
    // The size goes to the worksheet font and is applied before Generate, so the fitted size is
    // worked out from it.
    sheet.ws.Font().sngSize = float(size);
    sheet.document.ApplyFontSettings();
    sheet.document.SetStartText(start);
    sheet.document.SetStepText(step);
    sheet.document.Generate();
    // Number 1's size is taken as the shared size, and every other number must match it.
    const double shared = sheet.label(HE::Number, 1).Font.Size;
    QCOMPARE(shared < size, smaller);
    for (int i = 1; i <= 100; ++i) {
        const PageElement& number = sheet.label(HE::Number, i);
        const PageElement& square = sheet.page.shape(HE::Box, i);
        QCOMPARE(number.Font.Size, shared);
        // Clear of both lines of its square: a minus sign never touches one.
        QVERIFY2(number.Left >= square.Left + 1.4 && number.Right() <= square.Right() - 1.4,
                 qPrintable(number.Caption));
    }
    CheckCentred(sheet.page, HE::Number, HE::Box, 1, 100);
    // Small numbers again: the worksheet's own size comes back.
    sheet.document.SetStartText(QStringLiteral("1"));
    sheet.document.SetStepText(QStringLiteral("1"));
    sheet.document.Generate();
    QCOMPARE(sheet.label(HE::Number, 100).Font.Size, size);

    // The multiplication table's numbers and bold factors share one size too.
    TablesSheet table;
    table.ws.Font().sngSize = float(size);
    table.document.ApplyFontSettings();
    table.document.Generate();
    // The headers must match the size of cell 1.
    const double tableSize = table.label(TE::Multiple, 1).Font.Size;
    for (int i = 1; i <= table.document.GridSize(); ++i)
        QCOMPARE(table.label(TE::FactorH, i).Font.Size, tableSize);
}

void TestTables::hundredGridAndClicks()
{
    HundredSheet sheet;
    HundredTableDocument& doc = sheet.document;
    PageModel& page = sheet.page;
    const clsPage& p = sheet.ws.Page();
    QCOMPARE(int(p.intQuestions), 100);
    // A 10 by 10 grid with no header needs 11 lines each way.
    for (int i = 1; i <= 11; ++i)
        QVERIFY(page.line(HE::LineV, i).Visible && page.line(HE::LineH, i).Visible);
    QVERIFY(qFuzzyCompare(page.line(HE::LineV, 11).X1, double(p.sngWrkSpcLeft) + p.sngWrkSpcWidth));
    const PageElement& box1 = page.shape(HE::Box, 1);
    // Unlike the Tables grid, box 1 sits right at the workspace's top-left corner, because there
    // is no header row.
    QCOMPARE(QPointF(box1.Left, box1.Top), QPointF(p.sngWrkSpcLeft, p.sngWrkSpcTop));
    QVERIFY(qFuzzyCompare(box1.Width, double(p.sngWrkSpcWidth) / 10.0));
    // Box 11 lies one row below box 1: ten boxes to a row, numbered row by row.
    QVERIFY(qFuzzyCompare(page.shape(HE::Box, 11).Top, box1.Top + double(p.sngWrkSpcHeight) / 10.0));
    QCOMPARE(page.shape(HE::Box, 11).Left, box1.Left);

    doc.HideAll();
    // With everything hidden, clicking box 37 shows number 37, so the answer key then paints the
    // other 99 red.
    QVERIFY(doc.ElementClicked(page.shape(HE::Box, 37)));
    doc.Answers();
    QCOMPARE(doc.HiddenNumbers().size(), 99);
    QCOMPARE(page.label(HE::Number, 37).ForeColor, sheet.ws.Font().lngColor);
    for (int k : doc.HiddenNumbers())
        QCOMPARE(page.label(HE::Number, k).ForeColor, ColorRed);
    doc.ClearAnswers();
    QCOMPARE(page.label(HE::Number, 36).ForeColor, ColorWhite);
    // Generate shows every number again.
    doc.Generate();
    QVERIFY(doc.HiddenNumbers().isEmpty());
}

void TestTables::hiddenPatterns_data()
{
    QTest::addColumn<QList<int>>("hidden");   // numbers of a 4 by 3 grid
    QTest::addColumn<HiddenPattern>("pattern");

    // The fields are, in order: all, rows, columns, singles.
    QTest::newRow("none") << QList<int>{} << HiddenPattern{};
    // In a grid 4 wide and 3 tall, cells 1, 5 and 12 share no full row or column.
    QTest::newRow("singles") << QList<int>{1, 5, 12} << HiddenPattern{false, 0, 0, 3};
    QTest::newRow("a row") << QList<int>{4, 5, 6} << HiddenPattern{false, 1, 0, 0};
    // Column 2 is cells 2, 5, 8 and 11; cells 1 and 9 are left over as singles.
    QTest::newRow("a column and more") << QList<int>{2, 5, 8, 11, 1, 9} << HiddenPattern{false, 0, 1, 2};
    // Row 1 (cells 1, 2, 3) and column 3 (cells 3, 6, 9, 12) share cell 3, leaving no singles.
    QTest::newRow("row and column") << QList<int>{1, 2, 3, 6, 9, 12} << HiddenPattern{false, 1, 1, 0};
    QTest::newRow("all") << Range(1, 12) << HiddenPattern{true, 0, 0, 0};
}

void TestTables::hiddenPatterns()
{
    QFETCH(QList<int>, hidden);
    QFETCH(HiddenPattern, pattern);
    std::vector<bool> grid(12, false);
    // The cells are numbered from 1, but the vector is indexed from 0.
    for (int k : hidden)
        grid[size_t(k - 1)] = true;
    QVERIFY(DescribeHidden(grid, 4, 3) == pattern);
    // Drawn anew on a table's grid, the gaps are of the same kind and as many.
    const qsizetype expected = pattern.all ? 100 : 10 * (pattern.rows + pattern.columns) - pattern.rows * pattern.columns + pattern.singles;
    // Five draws, because DrawHidden places the gaps at random.
    for (int round = 0; round < 5; ++round) {
        const std::vector<bool> drawn = DrawHidden(pattern, 10, 10);
        QVERIFY(DescribeHidden(drawn, 10, 10) == pattern);
        QCOMPARE(qsizetype(std::count(drawn.begin(), drawn.end(), true)), expected);
    }
}

void TestTables::versionsKeepArrangementAndGaps()
{
    TablesSheet sheet(Kind(TableKind::Multiplication12));
    TablesDocument& doc = sheet.document;
    doc.ScrambleRows();
    doc.HideRow(4);
    // Cells 1, 30 and 77 lie outside row 4 (cells 37 to 48), so they count as three singles.
    for (int k : {1, 30, 77})
        doc.ElementClicked(sheet.label(TE::Multiple, k));
    const HiddenPattern pattern = doc.HiddenPatternNow();
    QVERIFY(pattern == (HiddenPattern{false, 1, 0, 3}));
    const QList<int> before = doc.HiddenNumbers();
    // A new version keeps which side was scrambled and the kind and number of gaps, but moves the
    // gaps.
    doc.GenerateVersion();
    QVERIFY(doc.RowsScrambled());
    QVERIFY(!doc.ColumnsScrambled());
    QVERIFY(doc.HiddenPatternNow() == pattern);
    QVERIFY(doc.HiddenNumbers() != before);
    CheckProducts(sheet.page, 12);

    HundredSheet hundred;
    hundred.document.HideAll();
    // When everything is hidden, a new version must keep all 100 numbers hidden.
    hundred.document.GenerateVersion();
    QCOMPARE(hundred.document.HiddenNumbers().size(), 100);
}

QTEST_MAIN(TestTables)
#include "tst_tables.moc"
