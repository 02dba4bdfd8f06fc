/*
 * Places every Quick Facts question around its number label. FinalLayout works out the per-row
 * count and the row count, stores them in the worksheet page, and clears earlier drawings. It then
 * lays out the number labels and gives each question one of four arrangements: on one line, one
 * number above the other, long division with a drawn curve, or a division bar. Each arrangement
 * moves its own parts, shows them and hides the parts the others use. Every arrangement except
 * long division also clears the curve's print marks from the bar, so nothing of an earlier layout
 * of another kind stays. Generate fills in new questions before FinalLayout, while the answer-key
 * and answer-line functions only show or hide elements.
 */
#include "worksheets/quickfacts/quickfactslayout.h"

#include "diagnostics/trace.h"
#include "page/divisioncurve.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "settings/worksheetenvironment.h"
#include "settings/worksheetsettings.h"
#include "worksheets/questionnumbers.h"
#include "worksheets/quickfacts/quickfactspage.h"
#include "worksheets/quickfacts/quickfactsquestions.h"
#include "worksheets/rowsneeded.h"

#include <algorithm>

namespace QuickFacts {

namespace QF = QuickFactsElements;

namespace {

// The bar's Tag items by which printing draws it as a division curve. Only long division sets
// them; the other layouts clear them.
const QString GraphicsPrintKey = QStringLiteral("GraphicsPrint");
const QString DivisionCurveKey = QStringLiteral("DivisionCurve");

int QuestionCount(const clsWorkSheetSettings& ws)
{
    // A negative saved count lays out nothing, and one above MaxQuickFacts never goes past the
    // last question.
    return std::clamp<int>(ws.Page().intQuestions, 0, MaxQuickFacts);
}

// The automatic per-row count: rows of (questions below, per row).
int16_t AutomaticPerRow(QuestionOrientation orientation, int n)
{
    struct Step {
        int below;
        int16_t perRow;
    };
    // The first step whose bound n falls below gives the count. For example, vertical with n = 45
    // fails 20 and 40, passes 50 and gives 5, while n = 95 passes no step and gives 10.
    static const Step vertical[] = {{20, 3}, {40, 4}, {50, 5}, {60, 6},
                                    {70, 7}, {80, 8}, {90, 9}};
    // Horizontal: n = 10 gives 2, n = 30 gives 3, and 70 or more gives 4.
    static const Step horizontal[] = {{20, 2}, {70, 3}};
    if (orientation == QuestionOrientation::Vertical) {
        for (const Step& step : vertical)
            if (n < step.below)
                return step.perRow;
        return 10;
    }
    for (const Step& step : horizontal)
        if (n < step.below)
            return step.perRow;
    return 4;
}

// Removes a print mark left by an earlier layout of another kind.
void ClearMark(PageElement& element, const QString& key)
{
    // The substring test spares parsing the Tag in the common case.
    if (element.Tag.contains(key, Qt::CaseInsensitive) && !GetTagValue(element, key).isEmpty())
        SetTagValue(element, key, QString());
}

void Hide(std::initializer_list<PageElement*> elements)
{
    for (PageElement* element : elements)
        element->Hide();
}

void Show(std::initializer_list<PageElement*> elements)
{
    for (PageElement* element : elements)
        element->Show();
}

} // namespace

int16_t GetQuestionsPerRow(const QuickFactsOptions& options, int n, bool largePrint)
{
    // Large print takes one question fewer a row than the automatic count,
    // and never more than that: the larger numbers need the room, and the
    // answers a longer line. Not vertical questions: they are narrow, and
    // more rows would leave each too little height.
    const int automatic = AutomaticPerRow(options.Orientation, n);
    // Only horizontal questions in large print are limited.
    const bool fewer = largePrint && options.Orientation == QuestionOrientation::Horizontal;
    // An automatic count of 2 gives a limit of 1; the max keeps the limit at 1 or more.
    const int largePrintLimit = std::max(automatic - 1, 1);
    if (options.QuestionsPerRowManual) {
        bool ok = false;
        // Blank text, text that is not a number, and "0" or less all fall through to the automatic
        // count.
        const int manual = options.QuestionsPerRow.trimmed().toInt(&ok);
        if (ok && manual > 0)
            return int16_t(std::min(manual, fewer ? largePrintLimit : 9));
    }
    // For horizontal large print with n = 10, the automatic 2 becomes 1.
    return int16_t(fewer ? largePrintLimit : automatic);
}

static bool IsDivision(const QuickFactElements& q, const QString& divisionSign)
{
    // An Operation Tag decides alone: a question tagged with another operation is not a division
    // even when its sign matches.
    if (const std::optional<QuickFactOperation> operation = QuestionOperation(q.first))
        return operation == QuickFactOperation::Division;
    // An empty sign never counts, even against an empty division sign.
    return !q.operand.Caption.isEmpty() && q.operand.Caption == divisionSign;
}

bool IsDivisionQuestion(PageModel& page, int i, const QString& divisionSign)
{
    return IsDivision(QuestionElements(page, i), divisionSign);
}

static void LayoutVertical(QuickFactElements& q, double x, double top)
{
    PageElement& F = q.first;
    PageElement& S = q.operand;
    PageElement& R = q.last;
    // Both numbers end flush right; the sign stands left of the wider one.
    if (F.Width >= R.Width + 1.5 * S.Width) {
        F.SetLeft(x);
        R.SetLeft(F.Left + F.Width - R.Width);
        S.SetLeft(F.Left);
    } else {
        S.SetLeft(x);
        R.SetLeft(x + 1.5 * S.Width);
        F.SetLeft(R.Left + R.Width - F.Width);
    }
    F.SetTop(top);
    // The second number overlaps the first by 0.75. ReadsBefore in the focus order allows for that
    // overlap.
    R.SetTop(F.Top + F.Height - 0.75);
    S.SetTop(R.Top);

    const double y = R.Top + R.Height;
    // The bar reaches 0.75 past the sign on the left and past the second number on the right.
    q.bar.SetLine(S.Left - 0.75, y, R.Left + R.Width + 0.75, y);
    // The answer ends flush right with the first number, 0.75 below the bar.
    q.answer.Move(F.Left + F.Width - q.answer.Width, y + 0.75);
    const double lineY = q.answer.Top + q.answer.Height;
    // The answer line reaches 1.5 past each end of the bar, under the answer.
    q.answerLine.SetLine(q.bar.X1 - 1.5, lineY, q.bar.X2 + 1.5, lineY);

    ClearMark(q.bar, GraphicsPrintKey);
    ClearMark(q.bar, DivisionCurveKey);
    Hide({&q.equal, &q.divisionBar});
    Show({&F, &R, &S, &q.bar});
}

static void LayoutHorizontal(QuickFactElements& q, double x, double top, int perRow,
                      double workSpaceWidth)
{
    // Half the equal sign's width is the gap between every two parts of the line.
    const double u = q.equal.Width / 2;
    q.first.Move(x, top);
    q.operand.Move(q.first.Left + q.first.Width + u, top);
    q.last.Move(q.operand.Left + q.operand.Width + u, top);
    q.equal.Move(q.last.Left + q.last.Width + u, top);
    q.answer.Move(q.equal.Left + q.equal.Width + u, top);
    const double lineY = q.answer.Top + q.answer.Height - 0.75;
    // The line stops 18 short of the question's share of the work-space width. For example, a
    // width of 180 with 3 per row ends it at x + 42. The max keeps a per-row count of 0 from
    // dividing by zero.
    const double lineEnd = x + workSpaceWidth / std::max(perRow, 1) - 18;
    q.answerLine.SetLine(q.answer.Left, lineY, lineEnd, lineY);

    ClearMark(q.bar, GraphicsPrintKey);
    ClearMark(q.bar, DivisionCurveKey);
    Hide({&q.bar, &q.divisionBar});
    Show({&q.first, &q.last, &q.operand, &q.equal});
}

static void LayoutLongDivision(QuickFactElements& q, double x, double top)
{
    PageElement& D = q.first;
    PageElement& V = q.last;
    PageElement& A = q.answer;
    // The equal sign's width is the spacing unit, although the sign itself stays hidden.
    const double u = q.equal.Width;

    V.SetLeft(x);
    A.SetTop(top);
    // The bar starts half a unit right of the divisor, and the dividend starts 0.8 units further
    // on; both stand 0.75 below the quotient.
    const double x1 = V.Left + V.Width + 0.5 * u;
    const double y = A.Top + A.Height;
    D.SetTop(y + 0.75);
    V.SetTop(y + 0.75);
    D.SetLeft(x1 + 0.8 * u);
    // The quotient ends flush right with the dividend unless it is wider.
    A.SetLeft(A.Width > D.Width ? D.Left : D.Left + D.Width - A.Width);
    q.bar.SetLine(x1, y, D.Left + D.Width + 0.75, y);

    // The answer line is hidden in this layout, and FinalLayout does not show it again.
    Hide({&q.operand, &q.equal, &q.divisionBar, &q.answerLine});
    Show({&D, &V, &q.bar});
}

static void LayoutDivisionBar(QuickFactElements& q, double x, double top)
{
    PageElement& D = q.first;
    PageElement& V = q.last;
    PageElement& A = q.answer;

    D.Move(x, top);
    V.SetTop(top);
    // The upright bar stands 1.5 right of the dividend and spans its height. The divisor sits 1.5
    // right of the bar, and the quotient sits below the divisor.
    const double barX = D.Left + D.Width + 1.5;
    const double bottom = D.Top + D.Height;
    q.divisionBar.SetLine(barX, top, barX, bottom);
    // Under the wider of quotient and divisor: sized by the quotient alone
    // the line stopped part way under a two-digit divisor.
    q.bar.SetLine(barX, bottom, barX + std::max(A.Width, V.Width) + 2.25, bottom);
    V.SetLeft(barX + 1.5);
    A.Move(V.Left, bottom);

    ClearMark(q.bar, GraphicsPrintKey);
    ClearMark(q.bar, DivisionCurveKey);
    Hide({&q.operand, &q.equal, &q.answerLine});
    Show({&D, &V, &q.bar, &q.divisionBar});
}

void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, QuickFactsOptions& options,
                 const WorksheetEnvironment& env)
{
    Trace(QStringLiteral("FinalLayout 1"));
    clsPage& sheet = ws.Page();
    const int n = QuestionCount(ws);
    // Hidden while elements move, and shown again at the end of this function.
    page.HideSurface();

    const int16_t perRow = GetQuestionsPerRow(options, n, sheet.blnLargePrint);
    // The per-row and row counts are stored in the worksheet page, where the rest of the sheet
    // reads them.
    sheet.intQuestionsPerRow = perRow;
    sheet.intRowsPerPage = RowsNeeded(n, perRow);
    Trace(QStringLiteral("FinalLayout 2"));
    // Drawings are erased before the numbers are laid out, because LayoutQuestionNumbers draws the
    // circles anew and the division curves are drawn after it.
    page.ClearDrawings();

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
    Trace(QStringLiteral("FinalLayout 3"));
    LayoutQuestionNumbers(page, QF::Number, grid);
    // The numbering the labels were laid out with is copied back into the options.
    options.Numbering = sheet.intNumbering;

    Trace(QStringLiteral("FinalLayout 4"));

    const bool vertical = options.Orientation == QuestionOrientation::Vertical;
    for (int i = 1; i <= n; ++i) {
        QuickFactElements q = QuestionElements(page, i);
        // Every arrangement except long division starts 9 right of the number label's centre,
        // level with its top.
        const double centred = q.number.Left + q.number.Width / 2 + 9;
        const double top = q.number.Top;
        if (!vertical) {
            LayoutHorizontal(q, centred, top, perRow, sheet.sngWrkSpcWidth);
            // Whether the answer line shows follows the "Answer Line" option in the horizontal and
            // plain vertical layouts. Both division layouts hide the line.
            q.answerLine.SetVisible(options.AnswerLine);
        } else if (!IsDivision(q, env.Signs.Division)) {
            LayoutVertical(q, centred, top);
            q.answerLine.SetVisible(options.AnswerLine);
        } else if (env.VertDivisionStyle == 0) {
            // Long division starts 1.5 right of the label's right edge instead of at its centre.
            LayoutLongDivision(q, q.number.Left + q.number.Width + 1.5, top);
            DrawDivisionCurve(page, q.bar, ws.Font().sngSize, 1, ws.Lines().lngColor, 0);
            // When the Tag already ends with both items, it is left as it is, so laying the page
            // out again does not rewrite it.
            if (!q.bar.Tag.endsWith(QLatin1String("|GRAPHICSPRINT=True|DIVISIONCURVE=True"))) {
                SetTagValue(q.bar, GraphicsPrintKey, QStringLiteral("True"));
                SetTagValue(q.bar, DivisionCurveKey, QStringLiteral("True"));
            }
        } else {
            LayoutDivisionBar(q, centred, top);
        }
    }
    Trace(QStringLiteral("FinalLayout 5"));
    page.ShowSurface();
}

void Generate(PageModel& page, clsWorkSheetSettings& ws, QuickFactsOptions& options,
              const WorksheetEnvironment& env)
{
    // At least one question, whereas QuestionCount allows 0.
    ws.Page().intQuestions = int16_t(std::clamp<int>(options.Questions, 1, MaxQuickFacts));
    page.HideSurface();
    // Every question element is hidden first, so that questions past a smaller new count do not
    // stay on the page.
    HideQuestionElements(page);
    Questions(page, ws, options, env);
    FinalLayout(page, ws, options, env);
}

void ShowAnswerLines(PageModel& page, int n, const QuickFactsOptions& options,
                     const QString& divisionSign)
{
    const bool vertical = options.Orientation == QuestionOrientation::Vertical;
    for (int i = 1; i <= std::min(n, MaxQuickFacts); ++i) {
        QuickFactElements q = QuestionElements(page, i);
        // Vertical divisions never get a line, matching both division layouts; a horizontal
        // division keeps its line.
        q.answerLine.SetVisible(options.AnswerLine && !(vertical && IsDivision(q, divisionSign)));
    }
}

void Answers(PageModel& page, const clsWorkSheetSettings& ws)
{
    for (int i = 1; i <= QuestionCount(ws); ++i)
        QuestionElements(page, i).answer.Show();
}

void ClearAnswers(PageModel& page, const clsWorkSheetSettings& ws)
{
    // The number editor box is hidden only if the page has one.
    if (PageElement* editor = page.Find(QStringLiteral("picChange")))
        editor->Hide();
    for (int i = 1; i <= QuestionCount(ws); ++i)
        QuestionElements(page, i).answer.Hide();
}

std::vector<QuestionParts> FitParts(const PageModel& page, int n)
{
    std::vector<QuestionParts> questions;
    for (int i = 1; i <= std::min(n, MaxQuickFacts); ++i) {
        QuestionParts question;
        // Only the parts that are shown count towards the fit.
        question.AddShown(page, {QF::Number, QF::FirstNum, QF::Operand, QF::LastNum, QF::EqualSign, QF::Bar,
                                 QF::AnswerLine, QF::DivisionBar},
                          i);
        if (const PageElement* answer = page.Find(QF::Answer, i)) {
            question.Add(*answer, true);
            if (const PageElement* line = page.Find(QF::AnswerLine, i))
                question.AddAnswerRoom(*line, *answer);
        }
        questions.push_back(std::move(question));
    }
    return questions;
}

// Each public form looks up question i's elements and applies the same arrangement to that one
// question.
void LayoutVertical(PageModel& page, int i, double x, double top)
{
    QuickFactElements q = QuestionElements(page, i);
    LayoutVertical(q, x, top);
}

void LayoutHorizontal(PageModel& page, int i, double x, double top, int perRow,
                      double workSpaceWidth)
{
    QuickFactElements q = QuestionElements(page, i);
    LayoutHorizontal(q, x, top, perRow, workSpaceWidth);
}

void LayoutLongDivision(PageModel& page, int i, double x, double top)
{
    QuickFactElements q = QuestionElements(page, i);
    LayoutLongDivision(q, x, top);
}

void LayoutDivisionBar(PageModel& page, int i, double x, double top)
{
    QuickFactElements q = QuestionElements(page, i);
    LayoutDivisionBar(q, x, top);
}

} // namespace QuickFacts
