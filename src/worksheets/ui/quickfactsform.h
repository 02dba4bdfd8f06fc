#pragma once

// The Quick Facts worksheet window.

#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/quickfacts/quickfactsoptions.h"
#include "worksheets/ui/quickfactspanel.h"
#include "worksheets/ui/worksheetform.h"

class QuickFactsForm : public WorksheetForm {
    Q_OBJECT
public:
    explicit QuickFactsForm(QWidget* parent = nullptr);

    QuickFactsDocument& quickFacts() { return static_cast<QuickFactsDocument&>(document()); }

    // The panel as plain options, and the panel showing a set of options.
    QuickFactsOptions options() const;
    void setOptions(const QuickFactsOptions& options);
    QuickFactsControls controls;

protected:
    void fillPanelLists() override;
    void readOptions() override;
    void showOptions() override;
    void placeTypeControls() override;

private:
    void connectHandlers();
    // A value box was clicked: keep one of its set ticked, then regenerate.
    void valueClicked(QList<QPushButton*>& set, int index);
    void setRange(QList<QPushButton*>& set, int first, int last, bool clear);

    bool mblnSettingNumbers = false;
};
