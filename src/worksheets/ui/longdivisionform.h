#pragma once

// The Long Division worksheet window: questions, dividend digits and
// divisors on the first tab; remainders, zeros in the quotient and the
// grid on the second.

#include "worksheets/longdivision/longdivisiondocument.h"
#include "worksheets/ui/worksheetform.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class LongDivisionForm : public WorksheetForm {
    Q_OBJECT
public:
    explicit LongDivisionForm(QWidget* parent = nullptr);

    LongDivisionDocument& longDivision() { return static_cast<LongDivisionDocument&>(document()); }

    QLineEdit* txtQuestions = nullptr;
    QList<QSpinBox*> txtDividendDigits;   // low, high
    QList<QRadioButton*> optDivisors;     // ticked boxes, digit count
    QList<QPushButton*> chkDivisor;       // 2 to 12
    QComboBox* cboDivisorDigits = nullptr;
    QList<QRadioButton*> optRemainders;
    QList<QRadioButton*> optZero;
    QCheckBox* chkGrid = nullptr;

protected:
    void showOptions() override;

private:
    void buildSettingsTab();
    void buildOptionsTab();
    // New questions, or the reason the options allow none.
    void regenerate();
};
