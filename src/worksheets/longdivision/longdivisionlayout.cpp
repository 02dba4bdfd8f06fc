/*
 * Places long division questions on the page and manages their answer key. The questions live on
 * the page as dividend and divisor captions, which PageQuestions reads back, so every layout step
 * works from what the page holds. FinalLayout chooses how many questions fit in a row, then places
 * each question with its bar and bracket or curve, its quotient and the worked steps under the
 * dividend, and numbers them. Answers and ColorLines afterwards change only visibility and
 * colours. Every step position comes from the columns WorkLongDivision reports.
 */
#include "worksheets/longdivision/longdivisionlayout.h"

#include "page/applysettings.h"
#include "page/divisioncurve.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "page/textmetrics.h"
#include "settings/worksheetenvironment.h"
#include "settings/worksheetsettings.h"
#include "worksheets/longdivision/longdivisionpage.h"
#include "worksheets/longdivision/longdivisionworking.h"
#include "worksheets/questionnumbers.h"
#include "worksheets/quotient.h"
#include "worksheets/rowsneeded.h"

#include <algorithm>

namespace LongDivision {

namespace E = Elements;

namespace {

const QString GraphicsPrintKey = QStringLiteral("GraphicsPrint");
const QString DivisionCurveKey = QStringLiteral("DivisionCurve");
// Used for the grid lines unless printing in black and white, which takes the worksheet's line
// colour instead.
constexpr int32_t GridColor = 0xC8C8C8;
// Room left of a question for its circled number.
constexpr double NumberRoom = 12;

int QuestionCount(const clsWorkSheetSettings& ws)
{
    // Keeps the loops within 0 to MaxLongDivisions questions, whatever count the settings hold.
    return std::clamp<int>(ws.Page().intQuestions, 0, MaxLongDivisions);
}

// The measures every question shares, from the worksheet font.
struct Measures {
    double digit = 0;    // one digit's advance: digits of a font are equally wide
    double line = 0;     // a label's height
    double pitch = 0;    // one row of working
};

Measures MeasuresOf(const PageModel& page)
{
    // Measured from the first dividend's font; a page without one uses a default PageFont.
    const PageElement* dividend = page.Find(E::Dividend, 1);
    const PageFont font = dividend ? dividend->Font : PageFont();
    Measures m;
    m.digit = TextWidth(font, QStringLiteral("0"));
    m.line = LineHeight(font);
    // A row of working is one label height plus a gap of 1.5.
    m.pitch = m.line + 1.5;
    return m;
}

QString AnswerText(const LongDivisionQuestion& q)
{
    return QuotientText(q.Dividend, q.Divisor, [](int64_t n) { return QString::number(n); });
}

// Width of a question from its divisor to the end of its key's quotient.
double QuestionWidth(const LongDivisionQuestion& q, const Measures& m, const PageFont& font)
{
    // The quotient starts FirstColumn digits in. The dividend's end allows one extra digit for the
    // bar's overhang. The width adds the divisor, about a digit of bracket gap, and whichever of
    // the quotient and the dividend reaches further.
    const LongDivisionWorking w = WorkLongDivision(q.Dividend, q.Divisor);
    const double divisor = TextWidth(font, QString::number(q.Divisor));
    const double quotientEnd = (w.FirstColumn) * m.digit + TextWidth(font, AnswerText(q));
    const double dividendEnd = DigitCount(q.Dividend) * m.digit + m.digit;
    return divisor + 1.1 * m.digit + std::max(quotientEnd, dividendEnd);
}

void Mark(PageElement& bar, bool curve)
{
    // Both tags read "True" for the curve style and are empty otherwise. A tag is rewritten only
    // when it differs.
    for (const QString& key : {GraphicsPrintKey, DivisionCurveKey}) {
        const QString value = curve ? QStringLiteral("True") : QString();
        if (GetTagValue(bar, key) != value)
            SetTagValue(bar, key, value);
    }
}

// One question at its number's right, top at `top`; the height it takes.
double PlaceQuestion(PageModel& page, const clsWorkSheetSettings& ws, const LongDivisionOptions& options,
                     const WorksheetEnvironment& env, const Measures& m, int i, const LongDivisionQuestion& q,
                     double x, double top, bool answersShown)
{
    PageElement& divisor = page.label(E::Divisor, i);
    PageElement& dividend = page.label(E::Dividend, i);
    PageElement& quotient = page.label(E::Quotient, i);
    PageElement& bar = page.line(E::Bar, i);
    PageElement& bracket = page.line(E::Bracket, i);
    const LongDivisionWorking working = WorkLongDivision(q.Dividend, q.Divisor);
    const int digits = DigitCount(q.Dividend);

    // The bar lies one line below the top, leaving that line for the quotient above it.
    const double barY = top + m.line;
    divisor.Move(x, barY + 0.75);
    // The bracket stands half a digit right of the divisor, and the dividend starts 0.6 of a digit
    // past the bracket.
    const double bracketX = divisor.Right() + 0.5 * m.digit;
    dividend.Move(bracketX + 0.6 * m.digit, barY + 0.75);
    // Column edges from the dividend as drawn: kerning ("11") makes digit
    // advances differ slightly from one digit's width.
    const QString written = dividend.Caption;
    // columnLeft(c) is the left edge of dividend column c, so columnLeft(digits) is its right
    // edge.
    const auto columnLeft = [&](int column) { return dividend.Left + TextWidth(dividend.Font, written.left(column)); };
    // The bar runs from the bracket to half a digit past the dividend's last column.
    bar.SetLine(bracketX, barY, columnLeft(digits) + 0.5 * m.digit, barY);
    quotient.SetCaption(AnswerText(q));
    quotient.Move(columnLeft(working.FirstColumn), top);
    // The quotient is written at every layout but shown only with the answers.
    quotient.SetVisible(answersShown);
    divisor.Show();
    dividend.Show();
    bar.Show();

    // VertDivisionStyle 0 selects the curve: the straight bracket is hidden and the curve is drawn
    // from the bar.
    const bool curve = env.VertDivisionStyle == 0;
    Mark(bar, curve);
    if (curve) {
        bracket.Hide();
        DrawDivisionCurve(page, bar, ws.Font().sngSize, 1, ws.Lines().lngColor, 0);
    } else {
        // The bar style: a straight side to the bracket.
        bracket.SetLine(bracketX, barY, bracketX, dividend.Bottom() + 0.75);
        bracket.Show();
    }

    // The working: a product under each partial dividend, its rule, and
    // the difference with the next digit brought down.
    const double workTop = dividend.Bottom() + 0.75;
    const int steps = int(working.Steps.size());
    // All MaxSteps slots are visited, so the slots beyond this question's steps are hidden and
    // their captions cleared. FitParts relies on those empty captions to skip them.
    for (int s = 0; s < MaxSteps; ++s) {
        PageElement& product = page.label(E::Work, WorkIndex(i, 2 * s));
        PageElement& difference = page.label(E::Work, WorkIndex(i, 2 * s + 1));
        PageElement& rule = page.line(E::Rule, RuleIndex(i, s));
        if (s >= steps) {
            for (PageElement* e : {&product, &difference, &rule})
                e->Hide();
            product.SetCaption(QString());
            difference.SetCaption(QString());
            continue;
        }
        const LongDivisionStep& step = working.Steps[size_t(s)];
        // Each step takes two rows of working: the product, then the difference under its rule.
        const double productTop = workTop + 2 * s * m.pitch;
        product.SetCaption(QString::number(step.Product));
        // The product is right-aligned to its step's column, since columnLeft(Column + 1) is that
        // column's right edge.
        product.Move(columnLeft(step.Column + 1) - product.Width, productTop + 0.75);
        // The rule spans the wider of partial and product, plus 0.2 of a digit each side. For
        // example, partial 15 and product 12 give a two-digit rule.
        const int ruleDigits = std::max(DigitCount(step.Partial), DigitCount(step.Product));
        const double ruleY = productTop + m.pitch;
        rule.SetLine(columnLeft(step.Column + 1 - ruleDigits) - 0.2 * m.digit, ruleY,
                     columnLeft(step.Column + 1) + 0.2 * m.digit, ruleY);
        difference.SetCaption(QString::number(step.Difference));
        // The difference is right-aligned to its own column, the one holding the next digit
        // brought down.
        difference.Move(columnLeft(step.DifferenceColumn + 1) - difference.Width, ruleY + 0.75);
        for (PageElement* e : {&product, &difference, &rule})
            e->SetVisible(answersShown);
    }

    // The light grid: a column for each digit of the dividend, a row for
    // each row of working.
    int line = 0;
    const double gridBottom = workTop + 2 * steps * m.pitch;
    // The grid lines are numbered one after another: digits + 1 verticals, then 2 × steps + 1
    // horizontals. For example, 3 digits and 2 steps use 4 + 5 = 9 lines. Every slot from `line`
    // to GridLines is then hidden.
    if (options.Grid) {
        for (int c = 0; c <= digits; ++c) {
            PageElement& g = page.line(E::Grid, GridIndex(i, line++));
            g.SetLine(columnLeft(c), workTop, columnLeft(c), gridBottom);
            g.Show();
        }
        for (int r = 0; r <= 2 * steps; ++r) {
            PageElement& g = page.line(E::Grid, GridIndex(i, line++));
            const double y = workTop + r * m.pitch;
            g.SetLine(columnLeft(0), y, columnLeft(digits), y);
            g.Show();
        }
    }
    for (; line < GridLines; ++line)
        page.line(E::Grid, GridIndex(i, line)).Hide();
    // Measured to the bottom of the working, whether or not the grid is drawn.
    return gridBottom - top;
}

}  // namespace

std::vector<LongDivisionQuestion> PageQuestions(const PageModel& page, const clsWorkSheetSettings& ws)
{
    std::vector<LongDivisionQuestion> questions;
    for (int i = 1; i <= QuestionCount(ws); ++i) {
        const PageElement* dividend = page.Find(E::Dividend, i);
        const PageElement* divisor = page.Find(E::Divisor, i);
        // Reading stops at the first missing or unusable question, so every question after it is
        // dropped too.
        if (!dividend || !divisor)
            break;
        // A caption that is no number reads as 0, and the checks below reject it.
        LongDivisionQuestion q{dividend->Caption.toLongLong(), divisor->Caption.toLongLong()};
        // A file's page edited by hand: a question the working cannot show is left out.
        if (q.Divisor < 1 || q.Dividend < q.Divisor || DigitCount(q.Dividend) > MaxDividendDigits)
            break;
        questions.push_back(q);
    }
    return questions;
}

void PutQuestions(PageModel& page, clsWorkSheetSettings& ws, const std::vector<LongDivisionQuestion>& questions)
{
    // Old question elements are hidden and only the captions and the count are written;
    // FinalLayout places them.
    HideQuestionElements(page);
    const int n = std::min<int>(int(questions.size()), MaxLongDivisions);
    ws.Page().intQuestions = int16_t(n);
    for (int i = 1; i <= n; ++i) {
        page.label(E::Dividend, i).SetCaption(QString::number(questions[size_t(i - 1)].Dividend));
        page.label(E::Divisor, i).SetCaption(QString::number(questions[size_t(i - 1)].Divisor));
    }
}

int QuestionsPerRow(const PageModel& page, const clsWorkSheetSettings& ws)
{
    const std::vector<LongDivisionQuestion> questions = PageQuestions(page, ws);
    const Measures m = MeasuresOf(page);
    const PageElement* dividend = page.Find(E::Dividend, 1);
    const PageFont font = dividend ? dividend->Font : PageFont();
    double widest = 0;
    for (const LongDivisionQuestion& q : questions)
        widest = std::max(widest, NumberRoom + QuestionWidth(q, m, font) + 2 * m.digit);
    const int fitting = widest > 0 ? int(ws.Page().sngWrkSpcWidth / widest) : 3;
    return std::clamp(std::min(fitting, int(questions.size())), 1, 3);
}

void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, const LongDivisionOptions& options,
                 const WorksheetEnvironment& env, bool answersShown)
{
    clsPage& sheet = ws.Page();
    const std::vector<LongDivisionQuestion> questions = PageQuestions(page, ws);
    const int n = int(questions.size());
    // The count becomes the number of valid questions the page holds.
    sheet.intQuestions = int16_t(n);
    page.HideSurface();
    // Earlier drawings are cleared before the questions, which may draw curves, are placed again.
    page.ClearDrawings();
    const int perRow = QuestionsPerRow(page, ws);
    sheet.intQuestionsPerRow = int16_t(perRow);
    sheet.intRowsPerPage = RowsNeeded(n, perRow);
    // Numbered along the rows, in which the questions are placed.
    sheet.intNumbering = 1;

    const Measures m = MeasuresOf(page);
    const double columnWidth = sheet.sngWrkSpcWidth / perRow;
    double top = sheet.sngWrkSpcTop;
    // Questions go in rows of perRow; for example, 7 questions at 3 per row start rows at 1, 4 and
    // 7. Each row is as tall as its tallest question, and the next row starts a line further down.
    for (int first = 1; first <= n; first += perRow) {
        double rowHeight = 0;
        for (int i = first; i < first + perRow && i <= n; ++i) {
            const double x = sheet.sngWrkSpcLeft + (i - first) * columnWidth;
            // The number is level with the divisor, which sits at top + m.line + 0.75.
            page.label(E::Number, i).Move(x, top + m.line + 0.75);
            rowHeight = std::max(rowHeight, PlaceQuestion(page, ws, options, env, m, i, questions[size_t(i - 1)],
                                                          x + NumberRoom, top, answersShown));
        }
        top += rowHeight + m.line;
    }
    NumberGrid grid;
    grid.questions = n;
    grid.perRow = perRow;
    grid.numbering = 1;
    grid.circleColor = ws.Font().lngColor;
    NumberQuestions(page, E::Number, grid);
    ColorLines(page, ws, env);
    page.ShowSurface();
}

void Answers(PageModel& page, const clsWorkSheetSettings& ws, bool shown)
{
    // The working is recomputed for each question, so only the steps in use change visibility.
    const std::vector<LongDivisionQuestion> questions = PageQuestions(page, ws);
    for (int i = 1; i <= int(questions.size()); ++i) {
        page.label(E::Quotient, i).SetVisible(shown);
        const int steps = int(WorkLongDivision(questions[size_t(i - 1)].Dividend, questions[size_t(i - 1)].Divisor)
                                  .Steps.size());
        for (int s = 0; s < steps; ++s) {
            page.label(E::Work, WorkIndex(i, 2 * s)).SetVisible(shown);
            page.label(E::Work, WorkIndex(i, 2 * s + 1)).SetVisible(shown);
            page.line(E::Rule, RuleIndex(i, s)).SetVisible(shown);
        }
    }
}

void ColorLines(PageModel& page, const clsWorkSheetSettings& ws, const WorksheetEnvironment& env)
{
    // Rules take the answer colour; grid lines take light grey, or the line colour when printing
    // in black and white.
    const int32_t answerColor = GetAnswerColor(env.AnswerColor, ws.Font().lngColor);
    for (int k = 1; k <= MaxLongDivisions * MaxSteps; ++k)
        if (PageElement* rule = page.Find(E::Rule, k))
            rule->SetBorderColor(answerColor);
    for (int k = 1; k <= MaxLongDivisions * GridLines; ++k)
        if (PageElement* grid = page.Find(E::Grid, k))
            grid->SetBorderColor(env.BWPrinting ? ws.Lines().lngColor : GridColor);
}

std::vector<QuestionParts> FitParts(const PageModel& page, const clsWorkSheetSettings& ws)
{
    std::vector<QuestionParts> parts;
    const std::vector<LongDivisionQuestion> questions = PageQuestions(page, ws);
    for (int i = 1; i <= int(questions.size()); ++i) {
        QuestionParts question;
        question.AddShown(page, {E::Number, E::Divisor, E::Dividend, E::Bar, E::Bracket}, i);
        // The quotient counts as an answer part, as does each working label that has a caption.
        if (const PageElement* quotient = page.Find(E::Quotient, i))
            question.Add(*quotient, true);
        // The key's working, which is also the room left to write it.
        for (int row = 0; row < WorkRows; ++row)
            if (const PageElement* work = page.Find(E::Work, WorkIndex(i, row)); work && !work->Caption.isEmpty())
                question.Add(*work, true);
        parts.push_back(std::move(question));
    }
    return parts;
}

}  // namespace LongDivision
