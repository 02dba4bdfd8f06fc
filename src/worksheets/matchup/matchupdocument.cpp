/*
 * Ties the Match-Up worksheet to the shared worksheet document. It keeps the options, passes page
 * work to the MatchUp layout and question functions, and stores the question count in
 * WS.Page().intQuestions, which PageQuestionCount, the layout and the key read back clamped to
 * 0..MaxMatchUpQuestions. Generate stores the count, builds the questions and then calls
 * FinalLayout, which lays out and shows the page; a file load keeps its layout. The option setters
 * edit a copy and finish through setOptions, which clamps the counts and reports the change.
 */
#include "worksheets/matchup/matchupdocument.h"

#include "diagnostics/dialogs.h"
#include "page/pageelement.h"
#include "worksheets/matchup/matchuplayout.h"
#include "worksheets/matchup/matchuppage.h"
#include "worksheets/matchup/matchupquestions.h"
#include "worksheets/questionnumbers.h"

#include <algorithm>

MatchUpDocument::MatchUpDocument(const WorksheetEnvironment& environment)
    : WorksheetDocument(environment)
{
}

std::vector<QuestionParts> MatchUpDocument::FitQuestions() const
{
    return MatchUp::FitParts(page(), PageQuestionCount());
}

int MatchUpDocument::PageQuestionCount() const
{
    return std::clamp<int>(WS.Page().intQuestions, 0, MaxMatchUpQuestions);
}

void MatchUpDocument::LoadControls()
{
    MatchUp::LoadControls(page());
}

void MatchUpDocument::PrepareWorksheet()
{
    // The stored count never exceeds the page maximum, even when the option counts add up to more.
    WS.Page().intQuestions = int16_t(std::min(TotalQuestions(mOptions), MaxMatchUpQuestions));
}

void MatchUpDocument::FirstWorksheet()
{
    // The load lays the questions out itself right after.
    ClearAnswers();
    MatchUp::Questions(page(), WS, mOptions, environment());
}

void MatchUpDocument::FinishFromFile()
{
    // Nothing is laid out or shuffled again. The key is hidden, and the drawings are redrawn as
    // circled numbers from the page's own count, per-row value, numbering and font color.
    ClearAnswers();
    page().ClearDrawings();
    NumberGrid grid;
    grid.questions = PageQuestionCount();
    grid.perRow = WS.Page().intQuestionsPerRow;
    grid.numbering = WS.Page().intNumbering;
    grid.circleColor = WS.Font().lngColor;
    NumberQuestions(page(), MatchUp::MatchUpElements::Number, grid);
}

void MatchUpDocument::Generate()
{
    const int total = TotalQuestions(mOptions);
    // The refusal comes before anything changes, so the page, the option boxes and the stored
    // count stay as they were.
    if (total > MaxMatchUpQuestions) {
        // The page keeps its questions, and its count with them.
        ShowMessage(QCoreApplication::translate("Messages", TooManyQuestionsMessage), MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    // The count is stored first because the question and layout functions read it from
    // WS.Page().intQuestions.
    WS.Page().intQuestions = int16_t(total);
    CheckRanges(mOptions);
    ReportOptionsChanged();
    // The surface stays hidden while the questions are built; FinalLayout shows it again at the
    // end.
    page().HideSurface();
    ClearAnswers();
    MatchUp::HideQuestionElements(page());
    MatchUp::Questions(page(), WS, mOptions, environment());
    FinalLayout();
}

void MatchUpDocument::FinalLayout()
{
    MatchUp::FinalLayout(page(), WS, mOptions, environment());
    page().ShowSurface();
}

void MatchUpDocument::AdjustLayout()
{
    // The answers are computed again before the layout, which then shuffles them into the answer
    // column anew.
    MatchUp::ProcessAnswers(page(), PageQuestionCount());
    FinalLayout();
}

void MatchUpDocument::ShowAnswerKey(PageModel& page, bool shown) const
{
    if (shown)
        MatchUp::Answers(page, PageQuestionCount());
    else
        MatchUp::ClearAnswers(page, PageQuestionCount());
    // The base class runs after the key elements have been shown or hidden.
    WorksheetDocument::ShowAnswerKey(page, shown);
}

void MatchUpDocument::setOptions(const MatchUpOptions& options)
{
    mOptions = options;
    // Counts out of range, including negative ones from a map or preset, are pulled into
    // 0..MaxMatchUpQuestions here, so every setter that ends in setOptions gets the same clamping.
    for (int16_t& count : mOptions.Counts)
        count = int16_t(std::clamp<int>(count, 0, MaxMatchUpQuestions));
    ReportOptionsChanged();
}

void MatchUpDocument::SetCount(MatchUpOperation operation, int count)
{
    MatchUpOptions o = mOptions;
    o.Counts[size_t(operation)] = int16_t(std::clamp(count, 0, MaxMatchUpQuestions));
    setOptions(o);
}

void MatchUpDocument::SetRangeText(MatchUpOperation operation, int row, int index, const QString& text)
{
    MatchUpOptions o = mOptions;
    OperationRanges& ranges = o.Ranges[size_t(operation)];
    OperandRange& range = row == 0 ? ranges.First : ranges.Second;
    (index == 0 ? range.Low : range.High) = text;
    setOptions(o);
}

void MatchUpDocument::SetBasicFactsTicked(MatchUpOperation operation, bool ticked)
{
    MatchUpOptions o = mOptions;
    SetBasicFacts(o, operation, ticked);
    setOptions(o);
}

void MatchUpDocument::SetLimitSums(bool limited, const QString& limit)
{
    MatchUpOptions o = mOptions;
    o.LimitSums = limited;
    o.SumLimit = limit;
    setOptions(o);
}

void MatchUpDocument::SetLimitDifferences(bool limited, const QString& limit)
{
    MatchUpOptions o = mOptions;
    // Differences can be limited only when LimitDifferencesEnabled allows it for the new options;
    // the limit text is kept either way.
    o.LimitDifferences = limited && LimitDifferencesEnabled(o);
    o.DifferenceLimit = limit;
    setOptions(o);
}

void MatchUpDocument::SetMix(MatchUpMix mix)
{
    MatchUpOptions o = mOptions;
    o.Mix = mix;
    setOptions(o);
}

void MatchUpDocument::SetMatchingStyle(MatchingStyle style)
{
    // The style is written directly, not through setOptions. Only the style changes, so the
    // questions and shuffle on the page stay and the style is applied to the rows already there.
    mOptions.Style = style;
    ReportOptionsChanged();
    ClearAnswers();
    MatchUp::ApplyMatchingStyle(page(), PageQuestionCount(), style);
}

void MatchUpDocument::NumberChanged(PageElement& label)
{
    Q_UNUSED(label);
    // A renumbered label only makes the answers be computed again; the layout is left as it is.
    MatchUp::ProcessAnswers(page(), PageQuestionCount());
}

int MatchUpDocument::QuestionCount() const
{
    int total = 0;
    for (int16_t count : mOptions.Counts)
        total += count;
    return total;
}

void MatchUpDocument::SetQuestionCount(int n)
{
    const int total = QuestionCount();
    // With no questions yet there are no proportions to keep, so nothing changes; a negative
    // target is ignored too.
    if (total <= 0 || n < 0)
        return;
    // Each its share rounded down, then the rest one by one to the
    // operations that lost most by the rounding.
    MatchUpOptions o = mOptions;
    std::array<double, MatchUpOperationCount> lost{};
    int given = 0;
    for (size_t i = 0; i < o.Counts.size(); ++i) {
        // For counts 5, 3, 2, 0 and n = 7, the shares 3.5, 2.1, 1.4 and 0 round down to 3, 2, 1
        // and 0, which gives 6. The one left goes to addition, which lost 0.5, so the counts
        // become 4, 2, 1, 0.
        const double share = double(mOptions.Counts[i]) * n / total;
        o.Counts[i] = int16_t(share);
        lost[i] = share - o.Counts[i];
        given += o.Counts[i];
    }
    for (; given < n; ++given) {
        const size_t most = size_t(std::max_element(lost.begin(), lost.end()) - lost.begin());
        ++o.Counts[most];
        // The operation is taken out of the running, so no operation gets more than one extra
        // question.
        lost[most] = -1;
    }
    setOptions(o);
}
