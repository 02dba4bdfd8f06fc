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

    QuickFactsControls controls;

protected:
    void fillPanelLists() override;
    void showOptions() override;
    void placeTypeControls() override;

private:
    void connectHandlers();
    // An option was set on the document: a new worksheet from it, except
    // while the window loads (which makes its own).
    void regenerate();
};
