/*
 * Connects the Missing Numbers page functions to the worksheet document. Generate, final layout,
 * the answer key and the question table each pass the page, WS and mOptions on to the
 * MissingNumbers functions. Every option setter copies the current options, changes one field and
 * hands the copy to setOptions, which bounds each value and reports the change. Generate hides the
 * old answers before it draws, and FinishFromFile lays out a loaded page before it hides its
 * answers.
 */
#include "worksheets/missingnumbers/missingnumbersdocument.h"

#include "worksheets/missingnumbers/missingnumberspage.h"

#include <algorithm>

using namespace MissingNumbers;

MissingNumbersDocument::MissingNumbersDocument(const WorksheetEnvironment& environment)
    : WorksheetDocument(environment)
{
}

void MissingNumbersDocument::LoadControls()
{
    MissingNumbers::LoadControls(page());
}

void MissingNumbersDocument::FinishFromFile()
{
    FinalLayout();
    // Hiding comes after the layout, so a page loaded from a file opens without its answer key
    // showing.
    ClearAnswers();
}

void MissingNumbersDocument::Generate()
{
    // Hides the answer labels of the current question count before the new sentences replace them.
    ClearAnswers();
    MissingNumbers::Generate(page(), WS, mOptions, environment());
    page().ShowSurface();
    ReportOptionsChanged();
}

void MissingNumbersDocument::FinalLayout()
{
    MissingNumbers::FinalLayout(page(), WS, mOptions);
    ReportOptionsChanged();
}

void MissingNumbersDocument::ShowAnswerKey(PageModel& page, bool shown) const
{
    // Shown or hidden, the base class is still told, after the answer labels have been changed.
    if (shown)
        MissingNumbers::Answers(page, WS);
    else
        MissingNumbers::ClearAnswers(page, WS);
    WorksheetDocument::ShowAnswerKey(page, shown);
}

std::vector<QuestionParts> MissingNumbersDocument::FitQuestions() const
{
    return MissingNumbers::FitParts(page(), WS.Page().intQuestions);
}

QuestionTable MissingNumbersDocument::QuestionRows() const
{
    QuestionTable table;
    // The count is bounded to 0..MaxQuestions. A question whose tags can't be read back is
    // skipped, so the table can have fewer rows than intQuestions.
    for (int i = 1; i <= std::clamp<int>(WS.Page().intQuestions, 0, MaxQuestions); ++i)
        if (const std::optional<Sentence> s = ReadSentence(page(), i))
            table.Add(s->Text(environment().Signs), QString::number(s->Missing()));
    return table;
}

namespace {
// Drops values outside 0..MaxValue, sorts the rest and removes repeats; an empty result becomes
// {0}. Example: {12, -3, 5, 12, 2000} gives {5, 12}, and {} gives {0}.
QList<int> Canonical(QList<int> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](int v) { return v < 0 || v > MaxValue; }),
                 values.end());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    if (values.isEmpty())
        values << 0;
    return values;
}
} // namespace

void MissingNumbersDocument::setOptions(const MissingNumbersOptions& options)
{
    mOptions = options;
    // The count comes from the argument, bounded to 1..60, so a zero or oversized count never
    // reaches the page.
    mOptions.Questions = int16_t(std::clamp<int>(options.Questions, 1, MaxQuestions));
    // With every operation unticked, the first one (index 0) is ticked, so at least one operation
    // is always on.
    if (std::none_of(mOptions.Operations.begin(), mOptions.Operations.end(), [](bool on) { return on; }))
        mOptions.Operations[0] = true;
    mOptions.FirstValues = Canonical(options.FirstValues);
    mOptions.SecondValues = Canonical(options.SecondValues);
    // 0 stays as "no limit"; the largest allowed limit is the sum of two largest values, 2 *
    // MaxValue.
    mOptions.SumLimit = std::clamp(options.SumLimit, 0, 2 * MaxValue);
    // Each share is bounded to 0..100 on its own; the three are not forced to add up to 100.
    for (int& share : mOptions.Shares)
        share = std::clamp(share, 0, 100);
    ReportOptionsChanged();
}

void MissingNumbersDocument::SetQuestions(int questions)
{
    MissingNumbersOptions o = mOptions;
    o.Questions = int16_t(std::clamp(questions, 1, MaxQuestions));
    setOptions(o);
}

void MissingNumbersDocument::SetOperation(QuickFactOperation operation, bool ticked)
{
    MissingNumbersOptions o = mOptions;
    o.Operations[size_t(operation)] = ticked;
    // setOptions below also ticks the first operation if this leaves none ticked.
    KeepOneTicked(o.Operations, int(operation));
    setOptions(o);
}

void MissingNumbersDocument::SetValues(bool first, const QList<int>& values)
{
    MissingNumbersOptions o = mOptions;
    (first ? o.FirstValues : o.SecondValues) = values;
    setOptions(o);
}

void MissingNumbersDocument::SetSumLimit(int limit)
{
    MissingNumbersOptions o = mOptions;
    o.SumLimit = limit;
    setOptions(o);
}

void MissingNumbersDocument::SetBlank(BlankPlace blank)
{
    MissingNumbersOptions o = mOptions;
    o.Blank = blank;
    setOptions(o);
}

void MissingNumbersDocument::SetShare(BlankPlace place, int share)
{
    // Shares has three entries indexed by Answer, First and Second (0 to 2), so Mixed, value 3,
    // has no share to set.
    if (place == BlankPlace::Mixed)
        return;
    MissingNumbersOptions o = mOptions;
    o.Shares[size_t(place)] = share;
    setOptions(o);
}

void MissingNumbersDocument::SetFactFamilies(bool on)
{
    MissingNumbersOptions o = mOptions;
    o.FactFamilies = on;
    setOptions(o);
}

void MissingNumbersDocument::SetBlankStyle(BlankStyle style)
{
    MissingNumbersOptions o = mOptions;
    o.Style = style;
    setOptions(o);
    // setOptions only reports the change; the layout is redone here so the blanks are redrawn over
    // the same sentences.
    FinalLayout();   // the blanks change, not the sentences
}

void MissingNumbersDocument::SetNumbering(int16_t numbering)
{
    // Numbering lives in the page settings. FinalLayout copies it back into mOptions.Numbering
    // after laying out the numbers.
    WS.Page().intNumbering = numbering;
    FinalLayout();
}
