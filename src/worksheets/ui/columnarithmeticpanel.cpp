/*
 * Builds the widgets of the Column Arithmetic window's Settings and Options tabs and keeps
 * pointers to them in the ColumnArithmeticControls members, so the owning form can read and set
 * them later. The Settings tab gets the question count, a grid row for each operation (a check box
 * and two digit lists), the carrying and borrowing group, and a label for problems. The Options
 * tab gets carry boxes, grid, questions per row, numbering and the distribution of operations.
 * Every control is given an object name through named(), and members of a numbered group also get
 * their position as "index". No signals are connected here.
 */
#include "worksheets/ui/columnarithmeticpanel.h"
#include "worksheets/ui/formcontrols.h"

#include "worksheets/ui/numberbox.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes a group box with one radio button per caption and appends each button to options in
// caption order, so options[i] belongs to captions[i]. Each button carries its position i as
// "index". The frame has no parent until the caller's layout adds it.
QGroupBox* optionFrame(const QString& title, const QString& name, const QStringList& captions,
                       QList<QRadioButton*>& options)
{
    auto* frame = new QGroupBox(title);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(0);
    for (int i = 0; i < captions.size(); ++i) {
        // All buttons of one group share the object name and differ only by index.
        QRadioButton* option = named(new QRadioButton(captions[i], frame), name, i);
        options.append(option);
        column->addWidget(option);
    }
    return frame;
}

// A centred, narrow entry box for a whole number in low..high, with the tooltip that states its
// range.
NumberBox* numberBox(QWidget* parent, const QString& name, int low, int high, const QString& tip)
{
    // Index 0 is set even for this single box, so lookups by name and index find it like a member
    // of a group.
    NumberBox* box = named(new NumberBox(parent), name, 0);
    box->setMaxLength(2);
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(32);
    box->setToolTip(tip);
    // low and high are captured by value, so the rule stays valid after this function returns;
    // each change is handed to NumberBox::ClampRule with the bounds and the text of low.
    box->setChangeRule([low, high](const QString& text) {
        return NumberBox::ClampRule(text, low, high, QString::number(low));
    });
    return box;
}

} // namespace

// Expects both tab frames to have no layout yet. A second call would append a second set of
// widgets to the list members.
void ColumnArithmeticControls::build(QFrame* settingsTab, QFrame* optionsTab)
{
    auto* settings = new QVBoxLayout(settingsTab);
    settings->setContentsMargins(4, 4, 4, 4);
    settings->setSpacing(4);

    auto* countRow = new QHBoxLayout;
    // The ampersand makes Q the mnemonic; setBuddy below sends Alt+Q to the count box.
    auto* questionsLabel = new QLabel(QCoreApplication::translate("ColumnArithmeticControls", "&Questions:"), settingsTab);
    countRow->addWidget(questionsLabel);
    txtQuestions = numberBox(settingsTab, QStringLiteral("txtQuestions"), 1, ColumnArithmetic::MaxQuestions,
                             QCoreApplication::translate("ColumnArithmeticControls", "Number of questions, 1 to 60."));
    questionsLabel->setBuddy(txtQuestions);
    countRow->addWidget(txtQuestions);
    countRow->addStretch();
    settings->addLayout(countRow);

    // Named without an index, so this frame gets no "index" property.
    auto* digitsFrame = named(new QGroupBox(QCoreApplication::translate("ColumnArithmeticControls", "Digits"), settingsTab), QStringLiteral("fraDigits"));
    auto* grid = new QGridLayout(digitsFrame);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Row 0 holds the column headings over columns 1 and 2; operation k sits in row k + 1.
    grid->addWidget(new QLabel(QCoreApplication::translate("ColumnArithmeticControls", "First"), digitsFrame), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QCoreApplication::translate("ColumnArithmeticControls", "Second"), digitsFrame), 0, 2, Qt::AlignHCenter);
    // Short captions: the panel is narrow and the digit boxes share the row.
    const QStringList names = {QCoreApplication::translate("ColumnArithmeticControls", "Add"), QCoreApplication::translate("ColumnArithmeticControls", "Subtract"), QCoreApplication::translate("ColumnArithmeticControls", "Multiply")};
    for (int k = 0; k < ColumnOperationCount; ++k) {
        const ColumnOperation operation = ColumnOperation(k);
        // The caption comes from names[k], so the order of names follows ColumnOperation.
        QCheckBox* check = named(new QCheckBox(names[k], digitsFrame), QStringLiteral("chkOperations"), k);
        chkOperations.append(check);
        grid->addWidget(check, k + 1, 0);
        // The first pass builds the first number's list in column 1, the second pass the second
        // number's list in column 2; both lists use index k.
        for (bool first : {true, false}) {
            QComboBox* box = named(new QComboBox(digitsFrame),
                                   first ? QStringLiteral("cboFirstDigits") : QStringLiteral("cboSecondDigits"), k);
            // The list offers "1" up to the operation's most digits, so list index i means i + 1
            // digits; if the limit is 4, the entries are 1, 2, 3 and 4 at indexes 0 to 3.
            const int most = first ? ColumnArithmetic::MaxFirstDigits(operation)
                                   : ColumnArithmetic::MaxSecondDigits(operation);
            for (int d = 1; d <= most; ++d)
                box->addItem(QString::number(d));
            box->setMaximumWidth(44);
            box->setToolTip(first ? QCoreApplication::translate("ColumnArithmeticControls", "Digits of the first number.")
                                  : QCoreApplication::translate("ColumnArithmeticControls", "Digits of the second number."));
            (first ? cboFirstDigits : cboSecondDigits).append(box);
            grid->addWidget(box, k + 1, first ? 1 : 2);
        }
    }
    settings->addWidget(digitsFrame);

    // The regrouping buttons land in optRegrouping at indexes 0 to 3 in the order Never,
    // Sometimes, Always, In every column.
    settings->addWidget(optionFrame(QCoreApplication::translate("ColumnArithmeticControls", "Carrying and Borrowing"), QStringLiteral("optRegrouping"),
                                    {QCoreApplication::translate("ColumnArithmeticControls", "Never"), QCoreApplication::translate("ColumnArithmeticControls", "Sometimes"), QCoreApplication::translate("ColumnArithmeticControls", "Always"),
                                     QCoreApplication::translate("ColumnArithmeticControls", "In every column")},
                                    optRegrouping));
    // Created empty; word wrap lets a long reason break over lines in the narrow panel.
    lblProblem = named(new QLabel(settingsTab), QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    // Red that reads on the theme's background, light or dark.
    const bool darkTheme = lblProblem->palette().color(QPalette::Window).lightness() < 128;
    lblProblem->setStyleSheet(darkTheme ? QStringLiteral("color: #ff8a80") : QStringLiteral("color: #b00000"));
    settings->addWidget(lblProblem);
    settings->addStretch();

    auto* options = new QVBoxLayout(optionsTab);
    options->setContentsMargins(4, 4, 4, 4);
    options->setSpacing(4);
    chkCarryBoxes = named(new QCheckBox(QCoreApplication::translate("ColumnArithmeticControls", "Carry boxes"), optionsTab), QStringLiteral("chkCarryBoxes"), 0);
    chkCarryBoxes->setToolTip(QCoreApplication::translate("ColumnArithmeticControls", "Small boxes above the columns for carries and borrows."));
    chkGrid = named(new QCheckBox(QCoreApplication::translate("ColumnArithmeticControls", "Grid"), optionsTab), QStringLiteral("chkGrid"), 0);
    chkGrid->setToolTip(QCoreApplication::translate("ColumnArithmeticControls", "Light squares behind the digits."));
    options->addWidget(chkCarryBoxes);
    options->addWidget(chkGrid);
    auto* perRow = new QHBoxLayout;
    // The check box and its number box share one row; this code does not link their enabled
    // states.
    chkQuestionsPerRow = named(new QCheckBox(QCoreApplication::translate("ColumnArithmeticControls", "Questions per row:"), optionsTab),
                               QStringLiteral("chkQuestionsPerRow"), 0);
    // Allowed range 1 to 9; the two-character limit from numberBox still applies.
    txtQuestionsPerRow = numberBox(optionsTab, QStringLiteral("txtQuestionsPerRow"), 1, 9,
                                   QCoreApplication::translate("ColumnArithmeticControls", "Questions in one row, 1 to 9."));
    // The box has no buddy label, so it gets its own accessible name.
    txtQuestionsPerRow->setAccessibleName(QCoreApplication::translate("ColumnArithmeticControls", "Questions per row"));
    perRow->addWidget(chkQuestionsPerRow);
    perRow->addWidget(txtQuestionsPerRow);
    perRow->addStretch();
    options->addLayout(perRow);
    options->addWidget(optionFrame(QCoreApplication::translate("ColumnArithmeticControls", "Numbering"), QStringLiteral("optNumbering"),
                                   {QCoreApplication::translate("ColumnArithmeticControls", "None"), QCoreApplication::translate("ColumnArithmeticControls", "By Row"), QCoreApplication::translate("ColumnArithmeticControls", "By Column")},
                                   optNumbering));
    // optQuestionMix gets index 0 for Random and 1 for By Row.
    options->addWidget(optionFrame(QCoreApplication::translate("ColumnArithmeticControls", "Distribution of Operations"), QStringLiteral("optQuestionMix"),
                                   {QCoreApplication::translate("ColumnArithmeticControls", "Random"), QCoreApplication::translate("ColumnArithmeticControls", "By Row")}, optQuestionMix));
    options->addStretch();
}
