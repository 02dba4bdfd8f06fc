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
    ClearAnswers();
}

void QuickFactsDocument::Generate()
{
    ClearAnswers();
    QuickFacts::Generate(page(), WS, mOptions, environment());
    page().ShowSurface();
}

void QuickFactsDocument::FinalLayout()
{
    QuickFacts::FinalLayout(page(), WS, mOptions, environment());
    page().ShowSurface();
}

void QuickFactsDocument::ShowAnswerKey(PageModel& page, bool shown) const
{
    if (shown)
        QuickFacts::Answers(page, WS);
    else
        QuickFacts::ClearAnswers(page, WS);
    WorksheetDocument::ShowAnswerKey(page, shown);
}

void QuickFactsDocument::ShowAnswerLines()
{
    QuickFacts::ShowAnswerLines(page(), WS.Page().intQuestions, mOptions, environment().Signs.Division);
}

void QuickFactsDocument::SetNumbering(int16_t numbering)
{
    WS.Page().intNumbering = numbering;
    FinalLayout();
}

void QuickFactsDocument::NumberChanged(PageElement& label)
{
    QuickFacts::RecomputeAnswer(page(), label.Index);
}

std::vector<QuestionParts> QuickFactsDocument::FitQuestions() const
{
    return QuickFacts::FitParts(page(), std::clamp<int>(WS.Page().intQuestions, 0, QuickFacts::MaxQuickFacts));
}
