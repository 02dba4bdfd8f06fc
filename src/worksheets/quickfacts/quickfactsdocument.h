#pragma once

// A Quick Facts worksheet: up to 100 facts drawn from the options, laid
// out vertically or horizontally, with its answer key.

#include "worksheets/optionfields.h"
#include "worksheets/quickfacts/quickfactsoptions.h"
#include "worksheets/worksheetdocument.h"

class QuickFactsDocument : public WorksheetDocument {
public:
    static inline const char* const TypeKey = "QuickFacts";
    explicit QuickFactsDocument(const WorksheetEnvironment& environment);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }
    bool WritesTrace() const override { return true; }

    // The options the next generation or layout uses; a layout writes the
    // numbering it laid out back into them. Every setter keeps the rules
    // (1 to 100 questions, one operation and one number of each row ticked)
    // and reports the change.
    const QuickFactsOptions& options() const { return mOptions; }
    void setOptions(const QuickFactsOptions& options);
    void SetQuestions(int questions);
    // An operation's box clicked: the last one ticked stays ticked.
    void SetOperation(QuickFactOperation operation, bool ticked);
    // A number box of the first (or second) row clicked.
    void SetNumber(bool first, int value, bool ticked);
    // "1 - 10", "11 - 20": tick a range; "Clear": untick 1 to 20.
    void TickNumbers(bool first, int low, int high);
    void ClearNumbers(bool first);
    void SetLimitSums(const QString& entry);
    // Questions per row set by hand (with the box's text) or automatic.
    void SetQuestionsPerRow(bool manual, const QString& perRow);
    void SetOrientation(QuestionOrientation orientation);
    void SetMix(QuestionMix mix);

    static const OptionFields<QuickFactsOptions>& Fields();
    OptionsDescription DescribeOptions() const override;
    QVariantMap OptionsMap() const override;
    QString SetOptionsMap(const QVariantMap& values) override;

    void Generate() override;
    void FinalLayout() override;

    // "Answer Line" changed: shows or hides the lines without a re-layout.
    void SetAnswerLine(bool shown);
    // A numbering option was chosen: lay the questions out again with it.
    void SetNumbering(int16_t numbering);

    void NumberChanged(PageElement& label) override;

    QuestionTable QuestionRows() const override;

    QList<PanelControl> PanelControls() const override;
    bool SetPanelControl(const PanelControl& control) override;

protected:
    void ShowAnswerKey(PageModel& page, bool shown) const override;
    std::vector<QuestionParts> FitQuestions() const override;
    void LoadControls() override;
    void PrepareWorksheet() override;
    void FirstWorksheet() override;
    void FinishFromFile() override;

private:
    QuickFactsOptions mOptions;
};
