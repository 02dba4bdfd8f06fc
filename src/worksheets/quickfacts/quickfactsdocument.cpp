/*
 * Ties the Quick Facts panel options to the page and the worksheet settings WS. Every setter
 * copies mOptions, changes one field and passes the copy through setOptions. setOptions clamps the
 * question count, keeps at least one operation and one number of each set ticked, and reports the
 * change. Generate and FinalLayout pass the page, WS, the options and the environment to the
 * QuickFacts functions, then show the page surface and report again. This is needed because a
 * layout writes the numbering it used back into mOptions. The numbering itself is taken from WS,
 * so SetNumbering and the options map write it there before laying out.
 */
#include "worksheets/quickfacts/quickfactsdocument.h"

#include "page/pageelement.h"
#include "worksheets/quickfacts/quickfactslayout.h"
#include "worksheets/quickfacts/quickfactspage.h"
#include "worksheets/quickfacts/quickfactsquestions.h"

#include <algorithm>

QuickFactsDocument::QuickFactsDocument(const WorksheetEnvironment& environment)
    : WorksheetDocument(environment)
{
}

void QuickFactsDocument::LoadControls()
{
    QuickFacts::LoadControls(page());
}

void QuickFactsDocument::PrepareWorksheet()
{
    // The layout and answer-key functions count questions from WS.Page().intQuestions, so the
    // option's count is copied there; setOptions has already clamped it.
    WS.Page().intQuestions = mOptions.Questions;
}

void QuickFactsDocument::FirstWorksheet()
{
    // The load lays the questions out itself right after.
    QuickFacts::Questions(page(), WS, mOptions, environment());
}

void QuickFactsDocument::FinishFromFile()
{
    // The saved questions laid out again, their numbers circled anew.
    FinalLayout();
    // FinalLayout leaves answers shown or hidden as they were, so a restored sheet has its key
    // turned off only after it is laid out again.
    ClearAnswers();
}

void QuickFactsDocument::Generate()
{
    // The key goes off before the new questions are drawn.
    ClearAnswers();
    QuickFacts::Generate(page(), WS, mOptions, environment());
    page().ShowSurface();
    // Reported after the layout because it may have written a new Numbering into mOptions.
    ReportOptionsChanged();
}

void QuickFactsDocument::FinalLayout()
{
    // mOptions goes by reference, and the layout stores the numbering it laid out in
    // mOptions.Numbering.
    QuickFacts::FinalLayout(page(), WS, mOptions, environment());
    page().ShowSurface();
    ReportOptionsChanged();
}

// Switches the key on the page passed in, which may be another page than page(); the base class's
// own step follows the labels.
void QuickFactsDocument::ShowAnswerKey(PageModel& page, bool shown) const
{
    if (shown)
        QuickFacts::Answers(page, WS);
    else
        QuickFacts::ClearAnswers(page, WS);
    WorksheetDocument::ShowAnswerKey(page, shown);
}

void QuickFactsDocument::setOptions(const QuickFactsOptions& options)
{
    mOptions = options;
    // A count of 0 becomes 1, and one above MaxQuickFacts becomes MaxQuickFacts.
    mOptions.Questions = int16_t(std::clamp<int>(options.Questions, 1, QuickFacts::MaxQuickFacts));
    // With no operation ticked, the operation at index 0 is ticked.
    if (std::none_of(mOptions.Operations.begin(), mOptions.Operations.end(), [](bool on) { return on; }))
        mOptions.Operations[0] = true;
    // A number set with nothing ticked gets 0 ticked, since index 0 of a NumberSet is the number
    // 0.
    for (NumberSet* set : {&mOptions.FirstNum, &mOptions.SecondNum})
        if (TickedNumbers(*set).isEmpty())
            (*set)[0] = true;
    // Reported on every call, even when nothing changed.
    ReportOptionsChanged();
}

void QuickFactsDocument::SetQuestions(int questions)
{
    // Working on a copy lets every rule be applied in setOptions alone.
    QuickFactsOptions o = mOptions;
    o.Questions = int16_t(std::clamp(questions, 1, QuickFacts::MaxQuickFacts));
    setOptions(o);
}

void QuickFactsDocument::SetOperation(QuickFactOperation operation, bool ticked)
{
    QuickFactsOptions o = mOptions;
    o.Operations[size_t(operation)] = ticked;
    // If KeepOneTicked still leaves no operation ticked, setOptions ticks index 0.
    KeepOneTicked(o.Operations, int(operation));
    setOptions(o);
}

void QuickFactsDocument::SetNumber(bool first, int value, bool ticked)
{
    QuickFactsOptions o = mOptions;
    NumberSet& set = first ? o.FirstNum : o.SecondNum;
    // A value outside the set's indices is ignored, and no change is reported.
    if (value < 0 || value >= int(set.size()))
        return;
    set[size_t(value)] = ticked;
    KeepOneTicked(set, value);
    setOptions(o);
}

void QuickFactsDocument::TickNumbers(bool first, int low, int high)
{
    QuickFactsOptions o = mOptions;
    TickNumberRange(first ? o.FirstNum : o.SecondNum, low, high);
    setOptions(o);
}

void QuickFactsDocument::ClearNumbers(bool first)
{
    // Qualified with :: so that the free function is called and not this member of the same name.
    // If the cleared set has nothing ticked left, setOptions ticks 0.
    QuickFactsOptions o = mOptions;
    ::ClearNumbers(first ? o.FirstNum : o.SecondNum);
    setOptions(o);
}

void QuickFactsDocument::SetLimitSums(const QString& entry)
{
    // An entry that is not one of LimitSumsEntries is ignored without a report.
    if (!LimitSumsEntries().contains(entry))
        return;
    QuickFactsOptions o = mOptions;
    o.LimitSums = entry;
    setOptions(o);
}

void QuickFactsDocument::SetQuestionsPerRow(bool manual, const QString& perRow)
{
    QuickFactsOptions o = mOptions;
    o.QuestionsPerRowManual = manual;
    // Text that is not a positive number makes GetQuestionsPerRow fall back to the automatic
    // count; "12" is capped there at 9.
    o.QuestionsPerRow = perRow.left(3);   // the layout reads at most 9
    setOptions(o);
}

void QuickFactsDocument::SetOrientation(QuestionOrientation orientation)
{
    QuickFactsOptions o = mOptions;
    o.Orientation = orientation;
    setOptions(o);
}

void QuickFactsDocument::SetMix(QuestionMix mix)
{
    QuickFactsOptions o = mOptions;
    o.Mix = mix;
    setOptions(o);
}

void QuickFactsDocument::SetAnswerLine(bool shown)
{
    QuickFactsOptions o = mOptions;
    o.AnswerLine = shown;
    setOptions(o);
    // Runs after setOptions so it reads the new AnswerLine. It only touches the questions WS says
    // are laid out, and moves nothing.
    QuickFacts::ShowAnswerLines(page(), WS.Page().intQuestions, mOptions, environment().Signs.Division);
}

void QuickFactsDocument::SetNumbering(int16_t numbering)
{
    // The layout numbers by the worksheet's own setting and writes it back.
    WS.Page().intNumbering = numbering;
    // FinalLayout reads the numbering from WS and writes it into mOptions.Numbering.
    FinalLayout();
}

void QuickFactsDocument::NumberChanged(PageElement& label)
{
    // The label's Index is the question number whose answer is worked out again.
    QuickFacts::RecomputeAnswer(page(), label.Index);
}

std::vector<QuestionParts> QuickFactsDocument::FitQuestions() const
{
    // The count is clamped to 0 to MaxQuickFacts, so a bad saved count never asks for parts beyond
    // the page's questions.
    return QuickFacts::FitParts(page(), std::clamp<int>(WS.Page().intQuestions, 0, QuickFacts::MaxQuickFacts));
}
