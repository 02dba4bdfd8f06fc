/*
 * Connects the Column Arithmetic panel's widgets to its document in both directions. showOptions
 * copies the document's options into the widgets, and each widget's signal handler writes one
 * option back through a document setter. Choices that change which questions are drawn call
 * regenerate, which does nothing while IsLoading. The carry boxes, grid and numbering change only
 * the look, and typed counts set their option on each valid keystroke without a new worksheet.
 */
#include "worksheets/ui/columnarithmeticform.h"
#include "worksheets/ui/formcontrols.h"

#include "settings/globals.h"
#include "worksheets/ui/numberbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

ColumnArithmeticForm::ColumnArithmeticForm(QWidget* parent)
    : WorksheetForm(std::make_unique<ColumnArithmeticDocument>(WorksheetEnvironment()), parent)
{
    setObjectName(QStringLiteral("frmColumnArithmetic"));
    // The widgets must exist on the two tab frames before connectHandlers reads them from
    // controls.
    controls.build(fraTab[0], fraTab[1]);
    connectHandlers();
}

namespace {
// A box's text changed only when it differs, so typing keeps its cursor.
void showNumber(QLineEdit* box, int number)
{
    // Text that parses to the same number, such as "012" for 12, is left exactly as typed.
    if (box->text().toInt() != number)
        box->setText(QString::number(number));
}
}  // namespace

void ColumnArithmeticForm::showOptions()
{
    const ColumnArithmeticOptions& o = columnArithmetic().options();
    ColumnArithmeticControls& c = controls;
    showNumber(c.txtQuestions, o.Questions);
    for (int k = 0; k < ColumnOperationCount; ++k) {
        c.chkOperations[k]->setChecked(o.Operations[size_t(k)]);
        // The combo entries are digit counts starting at 1, so entry index = digits - 1.
        c.cboFirstDigits[k]->setCurrentIndex(o.FirstDigits[size_t(k)] - 1);
        c.cboSecondDigits[k]->setCurrentIndex(o.SecondDigits[size_t(k)] - 1);
        // A pair of digit boxes is usable only while its operation is ticked.
        c.cboFirstDigits[k]->setEnabled(o.Operations[size_t(k)]);
        c.cboSecondDigits[k]->setEnabled(o.Operations[size_t(k)]);
    }
    checkOne(c.optRegrouping, int(o.Regroup));
    c.lblProblem->setText(columnArithmetic().OptionsProblem());
    c.chkCarryBoxes->setChecked(o.CarryBoxes);
    c.chkGrid->setChecked(o.Grid);
    c.chkQuestionsPerRow->setChecked(o.QuestionsPerRowManual);
    showNumber(c.txtQuestionsPerRow, o.QuestionsPerRow);
    c.txtQuestionsPerRow->setEnabled(o.QuestionsPerRowManual);
    checkOne(c.optNumbering, o.Numbering);
    checkOne(c.optQuestionMix, int(o.Mix));
}

void ColumnArithmeticForm::regenerate()
{
    if (!IsLoading)
        Generate();
}

void ColumnArithmeticForm::connectHandlers()
{
    ColumnArithmeticControls& c = controls;
    // Boxes the user types in set their option as they change; the next
    // command uses it.
    connect(c.txtQuestions, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        const int questions = text.trimmed().toInt(&ok);
        // Text that is not a number is ignored, so the option keeps its last valid value.
        if (ok)
            columnArithmetic().SetQuestions(questions);
    });
    connect(c.txtQuestionsPerRow, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        const int perRow = text.trimmed().toInt(&ok);
        if (ok)
            columnArithmetic().SetQuestionsPerRow(controls.chkQuestionsPerRow->isChecked(), perRow);
    });
    for (int k = 0; k < ColumnOperationCount; ++k) {
        const ColumnOperation operation = ColumnOperation(k);
        connect(c.chkOperations[k], &QCheckBox::clicked, this, [this, operation](bool ticked) {
            columnArithmetic().SetOperation(operation, ticked);
            regenerate();
        });
        for (bool first : {true, false})
            connect((first ? c.cboFirstDigits : c.cboSecondDigits)[k], qOverload<int>(&QComboBox::activated), this,
                    [this, operation, first](int entry) {
                        const ColumnArithmeticOptions& o = columnArithmetic().options();
                        // The chosen entry + 1 becomes this box's digit count, and the other count
                        // is kept from the current options; entry 2 in a first-digits box sets 3
                        // digits and leaves the second count alone.
                        columnArithmetic().SetDigits(operation, first ? entry + 1 : o.First(operation),
                                                     first ? o.Second(operation) : entry + 1);
                        regenerate();
                    });
    }
    // The radio button's position is used directly as the Regrouping value, and the question-mix
    // buttons below work the same way.
    for (int i = 0; i < c.optRegrouping.size(); ++i)
        connect(c.optRegrouping[i], &QRadioButton::clicked, this, [this, i] {
            columnArithmetic().SetRegrouping(Regrouping(i));
            regenerate();
        });
    for (int i = 0; i < c.optQuestionMix.size(); ++i)
        connect(c.optQuestionMix[i], &QRadioButton::clicked, this, [this, i] {
            columnArithmetic().SetMix(QuestionMix(i));
            regenerate();
        });
    connect(c.chkQuestionsPerRow, &QCheckBox::clicked, this, [this](bool ticked) {
        // Text that is not a number gives 0 here.
        columnArithmetic().SetQuestionsPerRow(ticked, controls.txtQuestionsPerRow->text().toInt());
        regenerate();
    });
    // The look changes without new questions.
    connect(c.chkCarryBoxes, &QCheckBox::clicked, this, [this](bool ticked) {
        // While loading, these handlers skip the setter itself and not only the regeneration.
        if (!IsLoading)
            columnArithmetic().SetCarryBoxes(ticked);
    });
    connect(c.chkGrid, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!IsLoading)
            columnArithmetic().SetGrid(ticked);
    });
    for (int i = 0; i < c.optNumbering.size(); ++i)
        connect(c.optNumbering[i], &QRadioButton::clicked, this, [this, i] {
            if (IsLoading)
                return;
            usePreferences();
            columnArithmetic().SetNumbering(int16_t(i));
        });
}
