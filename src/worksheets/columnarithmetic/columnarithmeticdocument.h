#pragma once

// A Column Arithmetic worksheet: up to 60 stacked multi-digit additions,
// subtractions and multiplications whose carrying and borrowing follow
// the rule the teacher chose, with the key.

#include "worksheets/columnarithmetic/columnarithmeticoptions.h"
#include "worksheets/optionfields.h"
#include "worksheets/worksheetdocument.h"

class ColumnArithmeticDocument : public WorksheetDocument {
public:
    static inline const char* const TypeKey = "ColumnArithmetic";
    explicit ColumnArithmeticDocument(const WorksheetEnvironment& environment);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }

    // Every setter keeps the rules (1 to 60 questions, one operation
    // ticked, digits within each operation's range) and reports the change.
    const ColumnArithmeticOptions& options() const { return mOptions; }
    void setOptions(const ColumnArithmeticOptions& options);
    void SetQuestions(int questions);
    // An operation's box clicked: the last one ticked stays ticked.
    void SetOperation(ColumnOperation operation, bool ticked);
    void SetDigits(ColumnOperation operation, int first, int second);
    void SetRegrouping(Regrouping regrouping);
    void SetCarryBoxes(bool shown);
    void SetGrid(bool shown);
    void SetQuestionsPerRow(bool manual, int perRow);
    void SetMix(QuestionMix mix);
    // A numbering option was chosen: lay the questions out again with it.
    void SetNumbering(int16_t numbering);

    static const OptionFields<ColumnArithmeticOptions>& Fields();
    OptionsDescription DescribeOptions() const override;
    QVariantMap OptionsMap() const override;
    QString SetOptionsMap(const QVariantMap& values) override;
    QString OptionsProblem() const override;

    void Generate() override;
    void FinalLayout() override;
    QuestionTable QuestionRows() const override;

    QList<PanelControl> PanelControls() const override;
    bool SetPanelControl(const PanelControl& control) override;

protected:
    void ShowAnswerKey(PageModel& page, bool shown) const override;
    std::vector<QuestionParts> FitQuestions() const override;
    void LoadControls() override;
    void PrepareWorksheet() override;
    void FinishFromFile() override;

private:
    ColumnArithmeticOptions mOptions;
};
