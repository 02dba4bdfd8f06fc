#pragma once

// The Column Arithmetic worksheet window.

#include "worksheets/columnarithmetic/columnarithmeticdocument.h"
#include "worksheets/ui/columnarithmeticpanel.h"
#include "worksheets/ui/worksheetform.h"

class ColumnArithmeticForm : public WorksheetForm {
    Q_OBJECT
public:
    explicit ColumnArithmeticForm(QWidget* parent = nullptr);

    ColumnArithmeticDocument& columnArithmetic() { return static_cast<ColumnArithmeticDocument&>(document()); }

    ColumnArithmeticControls controls;

protected:
    void showOptions() override;

private:
    void connectHandlers();
    // An option was set on the document: a new worksheet from it, except
    // while the window loads (which makes its own).
    void regenerate();
};
