/*
 * Keeps the Column Arithmetic options for one open worksheet and hands each stage of the sheet's
 * life to the ColumnArithmetic functions, passing them the page, WS and mOptions. Every change to
 * mOptions goes through setOptions, which clamps the values and reports the change. Each Set
 * method copies the options, changes what was asked and hands the copy to setOptions.
 * SetCarryBoxes, SetGrid and SetNumbering also call FinalLayout, so the page shows their change at
 * once.
 */
#include "worksheets/columnarithmetic/columnarithmeticdocument.h"

#include "worksheets/columnarithmetic/columnarithmeticlayout.h"
#include "worksheets/columnarithmetic/columnarithmeticpage.h"
#include "worksheets/columnarithmetic/columnarithmeticquestions.h"

#include <algorithm>

using namespace ColumnArithmetic;

ColumnArithmeticDocument::ColumnArithmeticDocument(const WorksheetEnvironment& environment)
    : WorksheetDocument(environment)
{
}

void ColumnArithmeticDocument::LoadControls()
{
    ColumnArithmetic::LoadControls(page());
}

void ColumnArithmeticDocument::PrepareWorksheet()
{
    // Copies the asked-for count into the page settings, where layout, fitting and the key read
    // it.
    WS.Page().intQuestions = mOptions.Questions;
}

// The clamp keeps a count read from a file within 0 to MaxQuestions, so a negative count writes no
// key and a larger one stops at the last slot.
void ColumnArithmeticDocument::FinishFromFile()
{
    // The key is worked out again from the saved numbers.
    for (int i = 1; i <= std::clamp<int>(WS.Page().intQuestions, 0, MaxQuestions); ++i)
        WriteKey(page(), i);
    FinalLayout();
    ClearAnswers();
}

void ColumnArithmeticDocument::Generate()
{
    // A request that cannot be met leaves the sheet as it was; the panel
    // and the command line say why.
    if (!OptionsProblem().isEmpty()) {
        ReportOptionsChanged();
        return;
    }
    WorksheetDocument::ClearAnswers();
    ColumnArithmetic::Generate(page(), WS, mOptions, environment());
    page().ShowSurface();
    ReportOptionsChanged();
}

void ColumnArithmeticDocument::FinalLayout()
{
    // mOptions goes by reference because the layout writes the page's numbering into
    // mOptions.Numbering, so the report that follows carries the numbering actually laid out.
    ColumnArithmetic::FinalLayout(page(), WS, mOptions, AnswersShown());
    page().ShowSurface();
    ReportOptionsChanged();
}

void ColumnArithmeticDocument::ShowAnswerKey(PageModel& page, bool shown) const
{
    // The Column Arithmetic key parts (answers, partial products, carries) first, then whatever
    // the base class shows.
    ShowAnswers(page, WS.Page().intQuestions, mOptions, shown);
    WorksheetDocument::ShowAnswerKey(page, shown);
}

std::vector<QuestionParts> ColumnArithmeticDocument::FitQuestions() const
{
    // Same clamp as FinishFromFile, so fitting never asks for a question past the element slots.
    return FitParts(page(), std::clamp<int>(WS.Page().intQuestions, 0, MaxQuestions));
}

QString ColumnArithmeticDocument::OptionsProblem() const
{
    return ColumnArithmetic::OptionsProblem(mOptions);
}

void ColumnArithmeticDocument::setOptions(const ColumnArithmeticOptions& options)
{
    mOptions = options;
    // The clamps read the argument, which holds the same values as the copy; e.g. 0 questions
    // becomes 1 and 75 becomes MaxQuestions.
    mOptions.Questions = int16_t(std::clamp<int>(options.Questions, 1, MaxQuestions));
    // With nothing ticked, the operation at index 0 is ticked, so there is always an operation to
    // draw from.
    if (std::none_of(mOptions.Operations.begin(), mOptions.Operations.end(), [](bool on) { return on; }))
        mOptions.Operations[0] = true;
    for (int i = 0; i < ColumnOperationCount; ++i) {
        const ColumnOperation operation = ColumnOperation(i);
        // Each operation has its own limits, so one digit count can be cut for one operation and
        // kept for another.
        mOptions.FirstDigits[size_t(i)] =
            int16_t(std::clamp<int>(options.FirstDigits[size_t(i)], 1, MaxFirstDigits(operation)));
        mOptions.SecondDigits[size_t(i)] =
            int16_t(std::clamp<int>(options.SecondDigits[size_t(i)], 1, MaxSecondDigits(operation)));
    }
    // Clamped to 1 to 9 even while the count is automatic, so switching to manual finds a valid
    // number.
    mOptions.QuestionsPerRow = int16_t(std::clamp<int>(options.QuestionsPerRow, 1, 9));
    ReportOptionsChanged();
}

void ColumnArithmeticDocument::SetQuestions(int questions)
{
    ColumnArithmeticOptions o = mOptions;
    o.Questions = int16_t(std::clamp(questions, 1, MaxQuestions));
    setOptions(o);
}

void ColumnArithmeticDocument::SetOperation(ColumnOperation operation, bool ticked)
{
    ColumnArithmeticOptions o = mOptions;
    o.Operations[size_t(operation)] = ticked;
    // Re-ticks the box just cleared rather than index 0, so unticking the only ticked operation
    // leaves it ticked.
    if (std::none_of(o.Operations.begin(), o.Operations.end(), [](bool on) { return on; }))
        o.Operations[size_t(operation)] = true;
    setOptions(o);
}

void ColumnArithmeticDocument::SetDigits(ColumnOperation operation, int first, int second)
{
    ColumnArithmeticOptions o = mOptions;
    // Raw values; setOptions clamps each to its operation's range, e.g. 0 becomes 1.
    o.FirstDigits[size_t(operation)] = int16_t(first);
    o.SecondDigits[size_t(operation)] = int16_t(second);
    setOptions(o);
}

void ColumnArithmeticDocument::SetRegrouping(Regrouping regrouping)
{
    ColumnArithmeticOptions o = mOptions;
    o.Regroup = regrouping;
    setOptions(o);
}

void ColumnArithmeticDocument::SetCarryBoxes(bool shown)
{
    ColumnArithmeticOptions o = mOptions;
    o.CarryBoxes = shown;
    setOptions(o);
    // Laid out again at once, so the boxes come or go without drawing new questions.
    FinalLayout();
}

void ColumnArithmeticDocument::SetGrid(bool shown)
{
    ColumnArithmeticOptions o = mOptions;
    o.Grid = shown;
    setOptions(o);
    FinalLayout();
}

void ColumnArithmeticDocument::SetQuestionsPerRow(bool manual, int perRow)
{
    ColumnArithmeticOptions o = mOptions;
    o.QuestionsPerRowManual = manual;
    o.QuestionsPerRow = int16_t(perRow);
    setOptions(o);
}

void ColumnArithmeticDocument::SetMix(QuestionMix mix)
{
    ColumnArithmeticOptions o = mOptions;
    o.Mix = mix;
    setOptions(o);
}

void ColumnArithmeticDocument::SetNumbering(int16_t numbering)
{
    // Goes into the page settings, not mOptions; FinalLayout reads it from there and copies it
    // into mOptions.Numbering.
    WS.Page().intNumbering = numbering;
    FinalLayout();
}
