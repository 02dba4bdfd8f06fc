#pragma once

// A Basic Operations Match-Up worksheet: up to 30 questions in a column,
// their answers shuffled into a second column, matched by letters, by
// connecting lines or both, with its answer key.

#include "worksheets/matchup/matchupoptions.h"
#include "worksheets/optionfields.h"
#include "worksheets/worksheetdocument.h"

class MatchUpDocument : public WorksheetDocument {
public:
    static inline const char* const TypeKey = "BasicOperationsMatchUp";
    // Shown when the four counts add up to more than 30.
    static inline const char* const TooManyQuestionsMessage =
        QT_TRANSLATE_NOOP("Messages", "Total number of questions cannot exceed 30. Please adjust the question configuration and try again.");

    explicit MatchUpDocument(const WorksheetEnvironment& environment);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }

    // The options the next generation or layout uses. A generation writes
    // "1" into blank range boxes.
    // Every setter reports the change.
    const MatchUpOptions& options() const { return mOptions; }
    void setOptions(const MatchUpOptions& options);
    // A count box of an operation; a blank box counts 0, at most 30 each.
    void SetCount(MatchUpOperation operation, int count);
    // A range box's text (row 0 the first operand, index 0 the low bound).
    void SetRangeText(MatchUpOperation operation, int row, int index, const QString& text);
    // "Basic Facts" ticked writes its ranges (and for subtraction unticks
    // "Limit Differences:").
    void SetBasicFactsTicked(MatchUpOperation operation, bool ticked);
    void SetLimitSums(bool limited, const QString& limit);
    void SetLimitDifferences(bool limited, const QString& limit);
    void SetMix(MatchUpMix mix);

    static const OptionFields<MatchUpOptions>& Fields();
    OptionsDescription DescribeOptions() const override;
    QVariantMap OptionsMap() const override;
    QString SetOptionsMap(const QVariantMap& values) override;
    QString OptionsProblem() const override;
    // The four counts together; a new total is shared out among the
    // operations in the proportions they have.
    int QuestionCount() const override;
    void SetQuestionCount(int n) override;

    // New questions from the options, laid out with a new shuffle and the
    // answer key hidden. More than 30 questions are refused with a message
    // and the page, with its question count, stays as it was.
    void Generate() override;
    // Lays the questions out again; the answer column is shuffled anew.
    void FinalLayout() override;
    // After a header or footer edit: the answers again, then the layout.
    void AdjustLayout() override;

    // A matching style was chosen: the key hidden, the style applied; the
    // questions, the shuffle and the places stay.
    void SetMatchingStyle(MatchingStyle style);

    void NumberChanged(PageElement& label) override;

    QuestionTable QuestionRows() const override;

    QList<PanelControl> PanelControls() const override;
    bool SetPanelControl(const PanelControl& control) override;

protected:
    void ShowAnswerKey(PageModel& page, bool shown) const override;
    std::vector<QuestionParts> FitQuestions() const override;
    // A question is two parts: its expression and its answer.
    int FitQuestionCount(int) const override { return QuestionCount(); }
    void LoadControls() override;
    void PrepareWorksheet() override;
    void FirstWorksheet() override;
    // A Match-Up file keeps its places and its shuffle: the key hidden and
    // the numbers circled again, nothing laid out anew.
    void FinishFromFile() override;

private:
    // The questions on the page now.
    int PageQuestionCount() const;

    MatchUpOptions mOptions;
};
