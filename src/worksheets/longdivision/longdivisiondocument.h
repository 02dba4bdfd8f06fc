#pragma once

// A Long Division worksheet: up to 20 divisions written with the
// division bracket, room under each for its working, and an answer key
// that shows the whole working.

#include "worksheets/longdivision/longdivisionoptions.h"
#include "worksheets/optionfields.h"
#include "worksheets/worksheetdocument.h"

class LongDivisionDocument : public WorksheetDocument {
public:
    static inline const char* const TypeKey = "LongDivision";
    explicit LongDivisionDocument(const WorksheetEnvironment& environment);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }

    // The options the next generation uses. Every setter keeps the rules
    // (1 to 20 questions, dividend digits 2 to 5 low first, one divisor
    // ticked) and reports the change.
    const LongDivisionOptions& options() const { return mOptions; }
    void setOptions(const LongDivisionOptions& options);
    void SetQuestions(int questions);
    void SetDividendDigits(int low, int high);
    // A divisor box clicked: the last one ticked stays ticked.
    void SetDivisor(int divisor, bool ticked);
    void SetDivisorsByDigits(bool byDigits);
    void SetDivisorDigits(int digits);
    void SetRemainders(RemainderRule rule);
    void SetZeroInQuotient(ZeroRule rule);
    // The grid shows or hides without new questions.
    void SetGrid(bool shown);

    static const OptionFields<LongDivisionOptions>& Fields();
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
    void FinishFromFile() override;
    void LinesApplied() override;

private:
    LongDivisionOptions mOptions;
};
