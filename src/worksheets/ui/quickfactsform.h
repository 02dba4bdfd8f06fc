#pragma once

// The Quick Facts worksheet window.

#include "worksheets/quickfacts/quickfactsoptions.h"
#include "worksheets/ui/quickfactspanel.h"
#include "worksheets/ui/worksheetform.h"

class QuickFactsForm : public WorksheetForm {
    Q_OBJECT
public:
    static inline const char* const TypeKey = "QuickFacts";
    explicit QuickFactsForm(QWidget* parent = nullptr);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }
    QString helpTopic() const override { return QStringLiteral("Quick Facts.htm"); }
    bool writesTrace() const override { return true; }

    void Generate() override;
    void Answers() override;
    void ClearAnswers() override;
    void FinalLayout() override;

    // The panel as plain options.
    QuickFactsOptions options() const;
    QuickFactsControls controls;

    // Registers the window with the Worksheet Explorer's registry.
    static void Register();

protected:
    void LoadControls() override;
    void PrepareWorksheet() override;
    void FirstWorksheet() override;
    void placeQuestionCountBox() override;
    void numberEdited(PageElement* label) override;

private:
    void connectHandlers();
    void showOptions(const QuickFactsOptions& options);
    // A value box was clicked: keep one of its set ticked, then regenerate.
    void valueClicked(QList<QPushButton*>& set, int index);
    void setRange(QList<QPushButton*>& set, int first, int last, bool clear);

    bool mblnSettingNumbers = false;
    QuickFactsOptions m_options;
};
