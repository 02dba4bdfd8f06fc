#pragma once

// A Quick Facts worksheet: up to 100 facts drawn from the options, laid
// out vertically or horizontally, with its answer key.

#include "worksheets/quickfacts/quickfactsoptions.h"
#include "worksheets/worksheetdocument.h"

class QuickFactsDocument : public WorksheetDocument {
public:
    static inline const char* const TypeKey = "QuickFacts";
    explicit QuickFactsDocument(const WorksheetEnvironment& environment);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }
    bool WritesTrace() const override { return true; }

    // The options the next generation or layout uses; a layout writes the
    // numbering it laid out back into them.
    const QuickFactsOptions& options() const { return mOptions; }
    void setOptions(const QuickFactsOptions& options) { mOptions = options; }

    void Generate() override;
    void FinalLayout() override;

    // "Answer Line" changed: shows or hides the lines without a re-layout.
    void ShowAnswerLines();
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
