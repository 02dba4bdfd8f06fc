#pragma once

// A Missing Numbers worksheet: number sentences with one number left
// blank ("3 + __ = 7"), in rows, with its answer key.

#include "worksheets/missingnumbers/missingnumbersoptions.h"
#include "worksheets/optionfields.h"
#include "worksheets/worksheetdocument.h"

class MissingNumbersDocument : public WorksheetDocument {
public:
    static inline const char* const TypeKey = "MissingNumbers";
    explicit MissingNumbersDocument(const WorksheetEnvironment& environment);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }

    // Every setter keeps the rules (1 to 60 questions, one operation and
    // one number of each set) and reports the change.
    const MissingNumbersOptions& options() const { return mOptions; }
    void setOptions(const MissingNumbersOptions& options);
    void SetQuestions(int questions);
    void SetOperation(QuickFactOperation operation, bool ticked);
    void SetValues(bool first, const QList<int>& values);
    void SetSumLimit(int limit);
    void SetBlank(BlankPlace blank);
    void SetShare(BlankPlace place, int share);
    void SetFactFamilies(bool on);
    void SetBlankStyle(BlankStyle style);
    void SetNumbering(int16_t numbering);

    static const OptionFields<MissingNumbersOptions>& Fields();
    OptionsDescription DescribeOptions() const override;
    QVariantMap OptionsMap() const override;
    QString SetOptionsMap(const QVariantMap& values) override;

    void Generate() override;
    void FinalLayout() override;

    // No number is changed by hand: one changed number would leave its
    // sentence false.
    bool IsEditableNumber(const PageElement& label) const override
    {
        Q_UNUSED(label);
        return false;
    }

    // "3 + __ = 7" with its missing number.
    QuestionTable QuestionRows() const override;

    QList<PanelControl> PanelControls() const override;
    bool SetPanelControl(const PanelControl& control) override;

protected:
    void ShowAnswerKey(PageModel& page, bool shown) const override;
    std::vector<QuestionParts> FitQuestions() const override;
    void LoadControls() override;
    void FinishFromFile() override;

private:
    MissingNumbersOptions mOptions;
};

// A list of values as the panel's text box shows it ("1-10,12"), and the
// values of such a text; false when it names none or a number over 1000.
QString MissingNumbersValuesText(const QList<int>& values);
bool MissingNumbersValuesFrom(const QString& text, QList<int>* values);
