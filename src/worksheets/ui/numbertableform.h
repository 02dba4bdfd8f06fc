#pragma once

// The frame the two table windows share: the hide and show buttons with
// their tip, the "Options" tab's text, and the clicks on the page that
// hide and show numbers.

#include "worksheets/tables/numbertabledocument.h"
#include "worksheets/ui/numbertablepanel.h"
#include "worksheets/ui/worksheetform.h"

class NumberTableForm : public WorksheetForm {
    Q_OBJECT
public:
    NumberTableDocument& table() { return static_cast<NumberTableDocument&>(document()); }

    NumberTableButtons buttons;
    QLabel* lblNoOptions = nullptr;

protected:
    // buttonsWhileLoading: whether the three buttons act while a window
    // loads (the Hundred Table's do, the Tables' do not).
    NumberTableForm(std::unique_ptr<NumberTableDocument> document, bool buttonsWhileLoading, QWidget* parent);
    // Adds the buttons to the column of the Settings tab and connects them.
    void addButtons(QVBoxLayout* column);

private:
    bool mButtonsWhileLoading = false;
};
