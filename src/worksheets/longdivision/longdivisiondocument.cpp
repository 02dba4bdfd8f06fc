/*
 * Holds the Long Division options and drives the page functions. Generate draws questions, writes
 * them to the page and lays it out; FinalLayout re-places whatever questions the page holds and
 * reports the options. Each setter copies the options, changes one field and passes the copy to
 * setOptions, which clamps it into the allowed ranges before storing and reporting. A page loaded
 * from a file is laid out again and its answers cleared.
 */
#include "worksheets/longdivision/longdivisiondocument.h"

#include "worksheets/longdivision/longdivisionlayout.h"
#include "worksheets/longdivision/longdivisionpage.h"
#include "worksheets/longdivision/longdivisionquestions.h"

#include <algorithm>

LongDivisionDocument::LongDivisionDocument(const WorksheetEnvironment& environment)
    : WorksheetDocument(environment)
{
}

void LongDivisionDocument::LoadControls()
{
    LongDivision::LoadControls(page());
}

void LongDivisionDocument::FinishFromFile()
{
    FinalLayout();
    ClearAnswers();
}

void LongDivisionDocument::LinesApplied()
{
    LongDivision::ColorLines(page(), WS, environment());
}

void LongDivisionDocument::Generate()
{
    // Options no question keeps leave the page as it was; OptionsProblem
    // says why.
    const std::vector<LongDivisionQuestion> questions = DrawQuestions(mOptions);
    if (questions.empty())
        return;
    ClearAnswers();
    LongDivision::PutQuestions(page(), WS, questions);
    FinalLayout();
}

void LongDivisionDocument::FinalLayout()
{
    LongDivision::FinalLayout(page(), WS, mOptions, environment(), AnswersShown());
    page().ShowSurface();
    ReportOptionsChanged();
}

void LongDivisionDocument::ShowAnswerKey(PageModel& page, bool shown) const
{
    LongDivision::Answers(page, WS, shown);
    WorksheetDocument::ShowAnswerKey(page, shown);
}

std::vector<QuestionParts> LongDivisionDocument::FitQuestions() const
{
    return LongDivision::FitParts(page(), WS);
}

void LongDivisionDocument::setOptions(const LongDivisionOptions& options)
{
    mOptions = options;
    mOptions.Questions = int16_t(std::clamp<int>(options.Questions, 1, MaxLongDivisions));
    // The low bound is clamped first, so that a high bound below it can be raised to meet it.
    mOptions.DividendDigitsLow = int16_t(std::clamp<int>(options.DividendDigitsLow, MinDividendDigits, MaxDividendDigits));
    mOptions.DividendDigitsHigh =
        int16_t(std::clamp<int>(options.DividendDigitsHigh, mOptions.DividendDigitsLow, MaxDividendDigits));
    mOptions.DivisorDigits = int16_t(std::clamp<int>(options.DivisorDigits, 1, 2));
    // When no divisor is ticked, MinTickedDivisor is ticked. Entries below MinTickedDivisor are
    // always cleared afterwards.
    if (TickedDivisors(mOptions.Divisors).isEmpty())
        mOptions.Divisors[MinTickedDivisor] = true;
    for (int n = 0; n < MinTickedDivisor; ++n)
        mOptions.Divisors[size_t(n)] = false;
    ReportOptionsChanged();
}

void LongDivisionDocument::SetQuestions(int questions)
{
    LongDivisionOptions o = mOptions;
    o.Questions = int16_t(std::clamp(questions, 1, MaxLongDivisions));
    setOptions(o);
}

void LongDivisionDocument::SetDividendDigits(int low, int high)
{
    LongDivisionOptions o = mOptions;
    // The bounds may come in either order; for example, (5, 3) stores low 3 and high 5.
    o.DividendDigitsLow = int16_t(std::min(low, high));
    o.DividendDigitsHigh = int16_t(std::max(low, high));
    setOptions(o);
}

void LongDivisionDocument::SetDivisor(int divisor, bool ticked)
{
    // Divisors outside the ticked range are ignored and nothing is reported.
    if (divisor < MinTickedDivisor || divisor > MaxTickedDivisor)
        return;
    LongDivisionOptions o = mOptions;
    o.Divisors[size_t(divisor)] = ticked;
    // Unticking the only ticked divisor is undone, so that box stays ticked.
    if (TickedDivisors(o.Divisors).isEmpty())
        o.Divisors[size_t(divisor)] = true;
    setOptions(o);
}

void LongDivisionDocument::SetDivisorsByDigits(bool byDigits)
{
    LongDivisionOptions o = mOptions;
    o.DivisorsByDigits = byDigits;
    setOptions(o);
}

void LongDivisionDocument::SetDivisorDigits(int digits)
{
    LongDivisionOptions o = mOptions;
    o.DivisorDigits = int16_t(digits);
    setOptions(o);
}

void LongDivisionDocument::SetRemainders(RemainderRule rule)
{
    LongDivisionOptions o = mOptions;
    o.Remainders = rule;
    setOptions(o);
}

void LongDivisionDocument::SetZeroInQuotient(ZeroRule rule)
{
    LongDivisionOptions o = mOptions;
    o.ZeroInQuotient = rule;
    setOptions(o);
}

void LongDivisionDocument::SetGrid(bool shown)
{
    LongDivisionOptions o = mOptions;
    o.Grid = shown;
    setOptions(o);
    // Only a relayout runs, so the grid appears or disappears around the same questions.
    FinalLayout();
}
