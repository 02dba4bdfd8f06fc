#pragma once

// The Basic Operations Match-Up worksheet window.

#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/matchup/matchupoptions.h"
#include "worksheets/ui/matchuppanel.h"
#include "worksheets/ui/worksheetform.h"

class MatchUpForm : public WorksheetForm {
    Q_OBJECT
public:
    explicit MatchUpForm(QWidget* parent = nullptr);

    MatchUpDocument& matchUp() { return static_cast<MatchUpDocument&>(document()); }

    MatchUpControls controls;

    // The subtraction tab shows the minus sign of the preferences.
    void SetMinusTabCaption();

protected:
    void LoadWorksheet() override;
    void LoadWorksheetFromFile(const WorksheetFileRecord& record) override;
    // The document's options, with the enabled states that follow from them.
    void showOptions() override;

private:
    void connectHandlers();
    void regenerate();
};
