#pragma once

// The Missing Numbers worksheet window.

#include "worksheets/missingnumbers/missingnumbersdocument.h"
#include "worksheets/ui/worksheetform.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class MissingNumbersForm : public WorksheetForm {
    Q_OBJECT
public:
    explicit MissingNumbersForm(QWidget* parent = nullptr);

    MissingNumbersDocument& missingNumbers() { return static_cast<MissingNumbersDocument&>(document()); }

    QLineEdit* txtQuestions = nullptr;
    QList<QCheckBox*> chkOperations;       // + - × ÷
    QLineEdit* txtFirstValues = nullptr;   // "1-10", up to 1000
    QLineEdit* txtSecondValues = nullptr;
    QLineEdit* txtSumLimit = nullptr;      // empty: no limit
    QList<QRadioButton*> optBlank;         // answer, first, second, mixed
    QList<QLineEdit*> txtShare;            // answer, first, second
    QCheckBox* chkFactFamilies = nullptr;
    QList<QRadioButton*> optBlankStyle;    // box, line
    QList<QRadioButton*> optNumbering;     // none, by row, by column

protected:
    void showOptions() override;
    void placeTypeControls() override;

private:
    void build();
    void connectHandlers();
    void regenerate();
};
