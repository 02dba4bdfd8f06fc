/*
 * Lays Column Arithmetic questions out on the page and sets whether their answer key shows.
 * Generate writes freshly drawn questions into the page elements, then calls FinalLayout;
 * FinalLayout hides and clears everything, works out the questions per row from the widest
 * question, lets LayoutQuestionNumbers place the numbers and places each question beside its
 * number. The questions are read back from the page by ReadQuestion, so layout and key follow
 * whatever Generate or a file wrote there. Each element is reached by At with an element kind and
 * either the question number or a Slot made from the number, a per-question slot count and an
 * index.
 */
#include "worksheets/columnarithmetic/columnarithmeticlayout.h"

#include "page/pagemodel.h"
#include "page/textmetrics.h"
#include "settings/worksheetenvironment.h"
#include "settings/worksheetsettings.h"
#include "worksheets/columnarithmetic/columnarithmeticpage.h"
#include "worksheets/questionnumbers.h"
#include "worksheets/rowsneeded.h"

#include <algorithm>

namespace ColumnArithmetic {

namespace E = Elements;

namespace {

// Light enough to write over (BGR).
constexpr int32_t GridColor = 0xD0D0D0;
// A row's height over the digits' height.
constexpr double RowPitch = 1.2;
// Carry digits are this much smaller than the numbers.
constexpr double CarryScale = 0.65;

int QuestionCount(const clsWorkSheetSettings& ws)
{
    // A count outside the element range, as a file may give, is cut to 0 to MaxQuestions.
    return std::clamp<int>(ws.Page().intQuestions, 0, MaxQuestions);
}

// The digit columns question i needs, the answer's and partial products' included.
int Columns(const PageModel& page, int i)
{
    const std::optional<ColumnQuestion> q = ReadQuestion(page, i);
    // An unreadable slot takes the narrowest width, one column.
    if (!q)
        return 1;
    int64_t widest = std::max({q->First, q->Second, Answer(*q)});
    for (int64_t partial : PartialProducts(*q))
        widest = std::max(widest, partial);
    // The digit count of the widest value; e.g. if that is 1032, QString::number gives "1032" and
    // the question takes 4 columns.
    return int(QString::number(widest).size());
}

// The width of one digit in the worksheet font, as printed: measured ten
// times larger, since small sizes are measured to whole units.
double DigitWidth(const PageModel& page, int i)
{
    PageFont large = At(page, E::First, i).Font;
    // E.g. a 12-point font is measured at 120 and the width divided by 10, keeping the fraction a
    // whole-unit measure at 12 would lose.
    large.Size *= 10;
    return TextWidth(large, QStringLiteral("0")) / 10;
}

struct Column {
    double right;   // right edge of the ones column
    double digit;   // one column's width
    // left(0) is the left edge of the ones column, left(1) of the tens and so on; left(-1) is the
    // right edge itself.
    double left(int c) const { return right - (c + 1) * digit; }
};

void PlaceRight(PageElement& label, double right, double top)
{
    // Right edges line up, so numbers of different lengths align by place value.
    label.Move(right - label.Width, top);
    label.Show();
}

void LayoutQuestion(PageModel& page, int i, double x, double top, const ColumnArithmeticOptions& options,
                    bool answersShown)
{
    const std::optional<ColumnQuestion> q = ReadQuestion(page, i);
    if (!q)
        return;
    PageElement& first = At(page, E::First, i);
    PageElement& second = At(page, E::Second, i);
    PageElement& sign = At(page, E::Sign, i);
    PageElement& answer = At(page, E::Answer, i);
    const int columns = Columns(page, i);
    const double digit = DigitWidth(page, i);
    // 1.5 digits are left free before the leftmost column for the sign. With x 100, digit 6 and 4
    // columns: right is 133, the thousands column starts at 109, the sign is centred in 100 to
    // 106, and rules run from leftEdge 99.25 to 133.75.
    const Column col{x + (columns + 1.5) * digit, digit};
    const double h = first.Height;
    const double pitch = h * RowPitch;
    // Half of the extra pitch, 0.1 of the text height, goes above each row's text so it sits in
    // the middle of its row.
    const double inset = (pitch - h) / 2;
    const double leftEdge = col.left(columns) - col.digit / 2 - 0.75;
    double y = top;

    // Carry boxes over every column that can receive a carry or lend.
    const int operandColumns = int(QString::number(std::max(q->First, q->Second)).size());
    // Boxes go from the tens column upward, one fewer than the longer operand's digits; e.g. 472
    // and 39 give 3 operand columns and 2 boxes, unless CarrySlots is smaller. Multiplication gets
    // none.
    const int boxes = options.CarryBoxes && q->Operation != ColumnOperation::Multiplication
                          ? std::min(operandColumns - 1, CarrySlots)
                          : 0;
    if (boxes > 0) {
        const double boxHeight = pitch * 0.8;
        const double boxRight = col.left(0);
        const double boxLeft = col.left(boxes);
        // Slots 0 and 1 are the top and bottom edges over columns 1 to boxes; slots 2 onward are
        // the dividers at left(0) to left(boxes), so boxes + 3 slots in all.
        At(page, E::CarryBox, Slot(i, CarryBoxSlots, 0)).SetLine(boxLeft, y, boxRight, y);
        At(page, E::CarryBox, Slot(i, CarryBoxSlots, 1)).SetLine(boxLeft, y + boxHeight, boxRight, y + boxHeight);
        for (int c = 0; c <= boxes; ++c) {
            const double bx = col.left(c);
            At(page, E::CarryBox, Slot(i, CarryBoxSlots, c + 2)).SetLine(bx, y, bx, y + boxHeight);
        }
        for (int k = 0; k < boxes + 2 + 1 && k < CarryBoxSlots; ++k)
            At(page, E::CarryBox, Slot(i, CarryBoxSlots, k)).Show();
        for (int c = 1; c <= boxes; ++c) {
            // Carry slot c - 1 belongs to column c, so slot 0 holds the carry into the tens.
            PageElement& carry = At(page, E::Carry, Slot(i, CarrySlots, c - 1));
            carry.SetFontSize(first.Font.Size * CarryScale);
            carry.Move(col.left(c) + (col.digit - carry.Width) / 2, y + (boxHeight - carry.Height) / 2);
            // Shown only with the key and only where the slot has text.
            carry.SetVisible(answersShown && !carry.Caption.isEmpty());
        }
        // The first number starts one inset below the boxes.
        y += boxHeight + inset;
    }

    // Collects each horizontal rule: the top of the first number, between the numbers, the bar,
    // under each partial product and under the answer; the grid is drawn on these.
    std::vector<double> rowLines{y};
    PlaceRight(first, col.right, y + inset);
    y += pitch;
    rowLines.push_back(y);
    PlaceRight(second, col.right, y + inset);
    sign.Move(col.left(columns) - col.digit / 2 + (col.digit - sign.Width) / 2, y + inset);
    sign.Show();
    y += pitch;
    rowLines.push_back(y);
    PageElement& bar = At(page, E::Bar, i);
    // The bar reaches 0.75 past the sign cell on the left and past the ones column on the right.
    bar.SetLine(leftEdge, y, col.right + 0.75, y);
    bar.Show();

    // One row per partial product, each ruled below, so the last rule sits above the answer; the
    // partials are part of the key.
    const int partials = int(PartialProducts(*q).size());
    for (int k = 0; k < partials; ++k) {
        PageElement& partial = At(page, E::Partial, Slot(i, PartialSlots, k));
        PlaceRight(partial, col.right, y + inset);
        partial.SetVisible(answersShown);
        y += pitch;
        rowLines.push_back(y);
        PageElement& line = At(page, E::PartialLine, Slot(i, PartialSlots, k));
        line.SetLine(leftEdge, y, col.right + 0.75, y);
        line.Show();
    }
    PlaceRight(answer, col.right, y + inset);
    answer.SetVisible(answersShown);
    y += pitch;
    rowLines.push_back(y);

    // gridLine drops lines past GridSlots. An addition with 4 columns uses 4 horizontal lines, 5
    // column lines and the left edge, 10 slots.
    if (options.Grid) {
        int slot = 0;
        const auto gridLine = [&](double x1, double y1, double x2, double y2) {
            if (slot >= GridSlots)
                return;
            PageElement& line = At(page, E::GridLine, Slot(i, GridSlots, slot++));
            line.SetLine(x1, y1, x2, y2);
            line.SetBorderColor(GridColor);
            line.Show();
        };
        const double gridLeft = leftEdge + 0.75;
        for (double rowY : rowLines)
            gridLine(gridLeft, rowY, col.right, rowY);
        // c = -1 draws the right edge of the ones column; c up to columns - 1 draws each column's
        // left edge.
        for (int c = -1; c < columns; ++c) {
            const double gx = col.left(c);
            gridLine(gx, rowLines.front(), gx, rowLines.back());
        }
        // gridLeft is x, the sign cell's left, so the sign sits inside the grid too.
        gridLine(gridLeft, rowLines.front(), gridLeft, rowLines.back());
    }
}

} // namespace

int16_t GetQuestionsPerRow(const ColumnArithmeticOptions& options, const PageModel& page, int n,
                           double workSpaceWidth)
{
    // A manual count of 0 or less falls through to the automatic count.
    if (options.QuestionsPerRowManual && options.QuestionsPerRow > 0)
        return int16_t(std::min<int>(options.QuestionsPerRow, 9));
    int columns = 1;
    double digit = 0;
    // Sized by the most columns and the widest digit of any question, so every question's cell has
    // one width.
    for (int i = 1; i <= n; ++i) {
        columns = std::max(columns, Columns(page, i));
        digit = std::max(digit, DigitWidth(page, i));
    }
    // The number in its circle, the sign column and some space between.
    const double width = 14 + (columns + 1.5) * digit + 2 * digit;
    // E.g. 4 columns at digit width 6 need 14 + 33 + 12 = 59, so a 150-wide work space takes 2 and
    // a 500-wide one is capped at 6.
    return int16_t(std::clamp(int(workSpaceWidth / width), 1, 6));
}

void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, ColumnArithmeticOptions& options, bool answersShown)
{
    clsPage& sheet = ws.Page();
    const int n = QuestionCount(ws);
    // Everything is hidden and cleared first, so parts of a larger earlier layout do not stay on
    // the page.
    page.HideSurface();
    HideQuestionElements(page);
    page.ClearDrawings();
    // The row count must be known before the numbers are placed, and the questions are placed from
    // the numbers' positions, hence this order.
    const int16_t perRow = GetQuestionsPerRow(options, page, n, sheet.sngWrkSpcWidth);
    sheet.intQuestionsPerRow = perRow;
    sheet.intRowsPerPage = RowsNeeded(n, perRow);

    NumberGrid grid;
    grid.questions = n;
    grid.perRow = perRow;
    grid.numbering = sheet.intNumbering;
    grid.left = sheet.sngWrkSpcLeft;
    grid.top = sheet.sngWrkSpcTop;
    grid.width = sheet.sngWrkSpcWidth;
    grid.height = sheet.sngWrkSpcHeight;
    grid.rows = sheet.intRowsPerPage;
    grid.circleColor = ws.Font().lngColor;
    LayoutQuestionNumbers(page, E::Number, grid);
    // The numbering laid out goes back into the options, so the options map reports it.
    options.Numbering = sheet.intNumbering;

    for (int i = 1; i <= n; ++i) {
        const PageElement& number = At(page, E::Number, i);
        // Each question starts 6 units right of its number's right edge, level with the number's
        // top.
        LayoutQuestion(page, i, number.Left + number.Width + 6, number.Top, options, answersShown);
    }
    page.ShowSurface();
}

void Generate(PageModel& page, clsWorkSheetSettings& ws, ColumnArithmeticOptions& options,
              const WorksheetEnvironment& env)
{
    // Clamped to at least 1 here, so at least one question is drawn.
    const int n = std::clamp<int>(options.Questions, 1, MaxQuestions);
    ws.Page().intQuestions = int16_t(n);
    page.HideSurface();
    // By Row runs as long as the rows of the coming layout.
    const int perRow = options.QuestionsPerRowManual ? options.QuestionsPerRow : std::max<int>(ws.Page().intQuestionsPerRow, 1);
    const std::vector<ColumnQuestion> questions = DrawQuestions(options, n, perRow);
    for (int i = 1; i <= int(questions.size()); ++i)
        WriteQuestion(page, i, questions[size_t(i - 1)], env.Signs);
    // A fresh sheet starts with its key hidden.
    FinalLayout(page, ws, options, false);
}

void ShowAnswers(PageModel& page, int n, const ColumnArithmeticOptions& options, bool shown)
{
    for (int i = 1; i <= std::min(n, MaxQuestions); ++i) {
        const std::optional<ColumnQuestion> q = ReadQuestion(page, i);
        if (!q)
            continue;
        At(page, E::Answer, i).SetVisible(shown);
        const int partials = int(PartialProducts(*q).size());
        // Every partial slot is set, so the slots beyond this question's partials stay hidden when
        // the key is shown.
        for (int k = 0; k < PartialSlots; ++k)
            At(page, E::Partial, Slot(i, PartialSlots, k)).SetVisible(shown && k < partials);
        // Carries only where there are boxes to hold them.
        const bool boxes = options.CarryBoxes && q->Operation != ColumnOperation::Multiplication;
        const int operandColumns = int(QString::number(std::max(q->First, q->Second)).size());
        for (int k = 0; k < CarrySlots; ++k) {
            PageElement& carry = At(page, E::Carry, Slot(i, CarrySlots, k));
            // k < operandColumns - 1 matches the boxes LayoutQuestion drew; e.g. 472 and 39 show
            // carry slots 0 and 1 only.
            carry.SetVisible(shown && boxes && k < operandColumns - 1 && !carry.Caption.isEmpty());
        }
    }
}

std::vector<QuestionParts> FitParts(const PageModel& page, int n)
{
    std::vector<QuestionParts> questions;
    for (int i = 1; i <= std::min(n, MaxQuestions); ++i) {
        QuestionParts question;
        // Only the parts now shown go in here; the answer and the partial products follow, passed
        // with true whatever their visibility.
        question.AddShown(page, {E::Number, E::First, E::Second, E::Sign, E::Bar}, i);
        const std::optional<ColumnQuestion> q = ReadQuestion(page, i);
        question.Add(At(page, E::Answer, i), true);
        const int partials = q ? int(PartialProducts(*q).size()) : 0;
        for (int k = 0; k < PartialSlots; ++k) {
            const int slot = Slot(i, PartialSlots, k);
            // Every partial rule slot goes in, as do every carry-box and grid slot below, whether
            // or not this question uses them.
            question.Add(At(page, E::PartialLine, slot));
            if (k < partials)
                question.Add(At(page, E::Partial, slot), true);
        }
        for (int k = 0; k < CarryBoxSlots; ++k)
            question.Add(At(page, E::CarryBox, Slot(i, CarryBoxSlots, k)));
        for (int k = 0; k < GridSlots; ++k)
            question.Add(At(page, E::GridLine, Slot(i, GridSlots, k)));
        questions.push_back(std::move(question));
    }
    return questions;
}

} // namespace ColumnArithmetic
