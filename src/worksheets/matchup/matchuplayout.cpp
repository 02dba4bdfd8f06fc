#include "worksheets/matchup/matchuplayout.h"

#include "page/applysettings.h"
#include "page/pagemodel.h"
#include "settings/random.h"
#include "settings/worksheetenvironment.h"
#include "settings/worksheetsettings.h"
#include "worksheets/matchup/matchuppage.h"
#include "worksheets/matchup/matchupquestions.h"
#include "worksheets/questionnumbers.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace MatchUp {

namespace ME = MatchUpElements;

namespace {

// Row 27 stands between "Z" and the lower-case run that starts at row 28.
const QChar Row27Letter = QLatin1Char('r');

// The shortest answer line: a question wider than its share of the page
// (six-digit dividends, a large font) still gets room for the answer.
constexpr double ShortestAnswerLine = 24;

int QuestionCount(const clsWorkSheetSettings& ws)
{
    return std::clamp<int>(ws.Page().intQuestions, 0, MaxMatchUpQuestions);
}

// The question of row r at the left: numbers, sign, "=" and the answer
// line out to 30 % of the work-space width, or further for a wide question.
void PlaceQuestion(MatchUpRow& r, double left, double lineEnd)
{
    const double top = r.number.Top;
    r.first.Move(r.number.Left + r.number.Width / 2 + 9, top);
    // A colon sits low in its line; raised, it lines up with the numbers.
    r.operand.Move(r.first.Right() + 3, r.operand.Caption == QLatin1String(":") ? top - 0.75 : top);
    r.last.Move(r.operand.Right() + 3, top);
    r.equal.Move(r.last.Right() + 3, top);
    const double y = r.first.Bottom() - 0.75;
    const double start = r.equal.Right() + 0.75;
    r.answerLine.SetLine(start, y, std::max(left + lineEnd, start + ShortestAnswerLine), y);
    for (PageElement* shown : {&r.first, &r.operand, &r.last, &r.equal, &r.answerLine})
        shown->Show();
}

// Answer row r at the right: its line, its letter, its answer flush with
// the work space's right edge.
void PlaceAnswerRow(MatchUpRow& r, int row, double right, double widestAnswer)
{
    const double top = r.number.Top;
    // Right-justified: the label keeps its right edge as its text changes.
    r.rowAnswer.Move(right - r.rowAnswer.Width, top);
    const double y = r.answerLine.Y1;
    r.rowLine.SetLine(right - widestAnswer - 18, y, right, y);
    r.letter.SetCaption(MatchLetter(row));
    r.letter.Move(r.rowLine.X1 + 3, top);
    for (PageElement* shown : {&r.rowAnswer, &r.rowLine, &r.letter})
        shown->Show();
}

void PlaceDots(MatchUpRow& r)
{
    const double half = DotSize / 2;
    r.questionDot.Move(r.answerLine.X2, r.answerLine.Y2 - half, DotSize, DotSize);
    r.rowDot.Move(r.rowLine.X1 - DotSize, r.rowLine.Y1 - half, DotSize, DotSize);
    r.questionDot.Show();
    r.rowDot.Show();
}

} // namespace

QString MatchLetter(int row)
{
    if (row >= 1 && row <= 26)
        return QString(QChar(u'A' + (row - 1)));
    if (row == 27)
        return QString(Row27Letter);
    if (row >= 28 && row <= 41)
        return QString(QChar(u'a' + (row - 28)));
    return QString();
}

double WidestLabel(PageModel& page, const QString& array, int n)
{
    double widest = 0;
    for (int i = 1; i <= n; ++i)
        widest = std::max(widest, page.label(array, i).Width);
    return widest;
}

void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, const MatchUpOptions& options,
                 const WorksheetEnvironment& env)
{
    clsPage& sheet = ws.Page();
    const int n = QuestionCount(ws);
    page.HideSurface();
    sheet.intQuestionsPerRow = 1;
    sheet.intRowsPerPage = int16_t(n);
    // The rows hold the last shuffle: put each answer back with its question.
    ProcessAnswers(page, n);

    page.ClearDrawings();
    NumberGrid grid;
    grid.questions = n;
    grid.perRow = 1;
    grid.numbering = sheet.intNumbering;
    grid.left = sheet.sngWrkSpcLeft;
    grid.top = sheet.sngWrkSpcTop;
    grid.width = sheet.sngWrkSpcWidth;
    grid.height = sheet.sngWrkSpcHeight;
    grid.rows = n;
    grid.circleColor = ws.Font().lngColor;
    LayoutQuestionNumbers(page, ME::Number, grid);

    const int32_t answerColor = GetAnswerColor(env.AnswerColor, ws.Font().lngColor);
    const double widest = WidestLabel(page, ME::RowAnswer, n);
    std::vector<MatchUpRow> rows;
    rows.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) {
        rows.push_back(RowElements(page, i));
        MatchUpRow& r = rows.back();
        PlaceQuestion(r, sheet.sngWrkSpcLeft, 0.3 * sheet.sngWrkSpcWidth);
        PlaceAnswerRow(r, i, sheet.sngWrkSpcRight, widest);
    }

    // Every answer into a row of its own, drawn at random.
    QStringList answers;
    for (const MatchUpRow& r : rows)
        answers << r.rowAnswer.Caption;
    std::vector<int> rowsLeft(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rowsLeft[size_t(i)] = i;
    for (int i = 0; i < n; ++i) {
        const int pick = std::min(int(rowsLeft.size() * Rnd()), int(rowsLeft.size()) - 1);
        const int m = rowsLeft[size_t(pick)];
        rowsLeft.erase(rowsLeft.begin() + pick);
        MatchUpRow& question = rows[size_t(i)];
        MatchUpRow& row = rows[size_t(m)];
        row.rowAnswer.SetCaption(answers[i]);
        question.key.SetCaption(row.letter.Caption);
        question.key.Move(question.answerLine.X2 - question.key.Width - 3, question.number.Top);
        question.key.SetForeColor(answerColor);
        question.connector.SetLine(question.answerLine.X2, question.answerLine.Y2, row.rowLine.X1, row.rowLine.Y1);
    }

    for (MatchUpRow& r : rows)
        PlaceDots(r);
    ApplyMatchingStyle(page, n, options.Style);
    page.ShowSurface();
}

std::vector<QuestionParts> FitParts(const PageModel& page, int n)
{
    std::vector<QuestionParts> units;
    for (int i = 1; i <= std::min(n, MaxMatchUpQuestions); ++i) {
        QuestionParts question;
        question.AddShown(page, {ME::Number, ME::FirstNum, ME::Operand, ME::LastNum, ME::EqualSign, ME::AnswerLine,
                                 ME::QuestionDot},
                          i);
        if (const PageElement* key = page.Find(ME::Key, i)) {
            question.Add(*key, true);
            if (const PageElement* line = page.Find(ME::AnswerLine, i))
                question.AddAnswerRoom(*line, *key);
        }
        units.push_back(std::move(question));
        QuestionParts row;
        row.AddShown(page, {ME::Letter, ME::RowAnswer, ME::RowLine, ME::RowDot}, i);
        units.push_back(std::move(row));
    }
    return units;
}

void ApplyMatchingStyle(PageModel& page, int n, MatchingStyle style)
{
    for (int i = 1; i <= std::min(n, MaxMatchUpQuestions); ++i) {
        MatchUpRow r = RowElements(page, i);
        SetStatus(r.key, style != MatchingStyle::ConnectingLines);
        SetStatus(r.connector, style != MatchingStyle::Letters);
        r.letter.SetVisible(style != MatchingStyle::ConnectingLines);
    }
}

void Answers(PageModel& page, int n)
{
    for (int i = 1; i <= std::min(n, MaxMatchUpQuestions); ++i) {
        MatchUpRow r = RowElements(page, i);
        if (StatusOn(r.connector))
            r.connector.Show();
        if (StatusOn(r.key))
            r.key.Show();
    }
}

void ClearAnswers(PageModel& page, int n)
{
    for (int i = 1; i <= std::min(n, MaxMatchUpQuestions); ++i) {
        MatchUpRow r = RowElements(page, i);
        r.connector.Hide();
        r.key.Hide();
    }
}

} // namespace MatchUp
