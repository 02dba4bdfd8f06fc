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

    // The panel as plain options, and the panel showing a set of options
    // with the enabled states that follow from them.
    MatchUpOptions options() const;
    void setOptions(const MatchUpOptions& options);
    MatchUpControls controls;

    // The subtraction tab shows the minus sign of the preferences.
    void SetMinusTabCaption();

protected:
    void LoadWorksheet() override;
    void LoadWorksheetFromFile(const WorksheetFileRecord& record) override;
    void readOptions() override;
    void showOptions() override;

private:
    void connectHandlers();
    void regenerate();
};
