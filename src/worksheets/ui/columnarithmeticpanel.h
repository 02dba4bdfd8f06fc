#pragma once

// The option controls of the Column Arithmetic window: on the Settings
// tab the number of questions, each operation with the digits of its two
// numbers, the regrouping rule and a line saying why a request cannot be
// met; on the Options tab carry boxes, grid, questions per row,
// numbering and the distribution of operations.

#include "worksheets/columnarithmetic/columnarithmeticoptions.h"

#include <QList>

class NumberBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

struct ColumnArithmeticControls {
    NumberBox* txtQuestions = nullptr;
    QList<QCheckBox*> chkOperations;     // addition, subtraction, multiplication
    QList<QComboBox*> cboFirstDigits;    // entries "1" ... the operation's most
    QList<QComboBox*> cboSecondDigits;
    QList<QRadioButton*> optRegrouping;  // never, sometimes, always, in every column (always)
    QLabel* lblProblem = nullptr;
    QCheckBox* chkCarryBoxes = nullptr;
    QCheckBox* chkGrid = nullptr;
    QCheckBox* chkQuestionsPerRow = nullptr;
    NumberBox* txtQuestionsPerRow = nullptr;
    QList<QRadioButton*> optNumbering;   // none, by row, by column
    QList<QRadioButton*> optQuestionMix; // random, by row

    void build(QFrame* settingsTab, QFrame* optionsTab);
};
