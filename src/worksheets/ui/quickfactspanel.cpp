/*
 * Builds the Quick Facts option controls and fills the sum-limit list. build creates the question
 * count box on the panel, then lays out the Settings tab and the Options tab. The Settings tab
 * holds four operation checks, two value frames of 21 toggles each and the limit list. The Options
 * tab holds the per-row count, the answer line and three radio groups. Each control is stored in a
 * field or list of the struct and given its starting state. The helpers fill a caller's list so
 * that list position equals value or option number, which the form's handlers rely on when they
 * connect afterwards.
 */
#include "worksheets/ui/quickfactspanel.h"
#include "worksheets/ui/formcontrols.h"

#include "worksheets/quickfacts/quickfactsoptions.h"
#include "worksheets/quickfacts/quickfactspage.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/numbertoggle.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Button chooses the class created, NumberToggle for the value boxes; the result is returned as a
// QPushButton either way.
template <typename Button = QPushButton>
QPushButton* smallButton(const QString& caption, QWidget* parent)
{
    auto* button = new Button(caption, parent);
    // Tab focus only: a mouse click on these small buttons does not take the focus from where it
    // was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumWidth(10);
    // An ignored horizontal policy lets the grid give the buttons less than their size hint so
    // five fit across a narrow panel; the minimum width of 10 keeps them visible.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

// One value frame: "1 - 10", "11 - 20" and the "0" box; four rows of five
// boxes; "Clear" across the bottom.
QGroupBox* valueFrame(const QString& title, const char* boxName, const char* low, const char* high,
                      const char* clear, const QString& tip, const QString& clearTip, QList<QPushButton*>& boxes,
                      QPushButton*& lowButton, QPushButton*& highButton, QPushButton*& clearButton)
{
    auto* frame = new QGroupBox(title);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(1);
    lowButton = named(smallButton(QStringLiteral("1 - 10"), frame), low);
    highButton = named(smallButton(QStringLiteral("11 - 20"), frame), high);
    clearButton = named(smallButton(QCoreApplication::translate("QuickFactsControls", "Clear"), frame), clear);
    lowButton->setToolTip(tip);
    highButton->setToolTip(tip);
    clearButton->setToolTip(clearTip);
    grid->addWidget(lowButton, 0, 0, 1, 2);
    grid->addWidget(highButton, 0, 2, 1, 2);
    // Rebuilt so that index equals value: boxes[0] is the 0 box and boxes[20] the 20 box.
    boxes.clear();
    for (int value = 0; value <= 20; ++value) {
        // Ticked, a number stands out at a glance: blue with white digits.
        QPushButton* box = named(smallButton<NumberToggle>(QString::number(value), frame), boxName, value);
        box->setToolTip(tip);
        boxes.append(box);
        // Value 0 sits at the end of the top row beside the two range buttons; 1 to 20 fill rows 1
        // to 4, five across, so 7 goes to row 1 + 6 / 5 = 2, column 6 % 5 = 1.
        if (value == 0)
            grid->addWidget(box, 0, 4);
        else
            grid->addWidget(box, 1 + (value - 1) / 5, (value - 1) % 5);
    }
    // Clear spans the five columns of row 5, under the last row of values.
    grid->addWidget(clearButton, 5, 0, 1, 5);
    return frame;
}

QGroupBox* optionFrame(const QString& title, const char* name, const QStringList& captions,
                       const QStringList& tips, QList<QRadioButton*>& options)
{
    auto* frame = new QGroupBox(title);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(0);
    options.clear();
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* option = named(new QRadioButton(captions[i], frame), name, i);
        // A missing tip falls back to the first, so one tip can serve a whole group, as the
        // Numbering group's single tip does.
        option->setToolTip(tips.value(i, tips.value(0)));
        column->addWidget(option);
        options.append(option);
    }
    return frame;
}

}  // namespace

void LoadLimitSums(QComboBox* box)
{
    // Cleared first, so a second call does not add the entries twice.
    box->clear();
    // Shown in the language shown; the stored entry ("Up to 7") is the item's data.
    for (const QString& entry : LimitSumsEntries()) {
        // A limit of 0 or less shows as "No Limit"; any other, say 7, shows as the translated "Up
        // to 7".
        const int limit = SumLimit(entry);
        box->addItem(limit > 0 ? QCoreApplication::translate("QuickFactsControls", "Up to %1").arg(limit)
                               : QCoreApplication::translate("QuickFactsControls", "No Limit"),
                     entry);
    }
    // Index 0 is whichever entry LimitSumsEntries lists first.
    box->setCurrentIndex(0);
}

void QuickFactsControls::build(QWidget* panel, QFrame* settingsTab, QFrame* optionsTab)
{
    // The count box goes on the panel itself, not on a tab; the form places it later in
    // placeTypeControls.
    txtQuestions = named(new NumberBox(panel), "txtQuestions", 0);
    txtQuestions->setText(QStringLiteral("20"));
    // Three characters allow counts up to 999 to be typed; the change rule below passes each
    // change through ClampRule with 1 and QuickFacts::MaxQuickFacts.
    txtQuestions->setMaxLength(3);
    txtQuestions->setToolTip(QCoreApplication::translate("QuickFactsControls", "Number of Questions"));
    txtQuestions->setAccessibleName(QCoreApplication::translate("QuickFactsControls", "Number of Questions"));
    txtQuestions->setFocusSelection(3);
    txtQuestions->setAlignment(Qt::AlignCenter);
    txtQuestions->setChangeRule([](const QString& text) {
        return NumberBox::ClampRule(text, 1, QuickFacts::MaxQuickFacts, QStringLiteral("1"));
    });

    auto* settings = new QVBoxLayout(settingsTab);
    settings->setContentsMargins(4, 4, 4, 4);
    settings->setSpacing(3);
    auto* operations = new QHBoxLayout;
    // The signs follow the operation order: plus, minus, then the multiplication and division
    // signs written as code points.
    const QString signs[] = {QStringLiteral("+"), QStringLiteral("-"), QString(QChar(0xD7)), QString(QChar(0xF7))};
    const char* tips[] = {QT_TRANSLATE_NOOP("QuickFactsControls", "Addition"),
                          QT_TRANSLATE_NOOP("QuickFactsControls", "Subtraction"),
                          QT_TRANSLATE_NOOP("QuickFactsControls", "Multiplication"),
                          QT_TRANSLATE_NOOP("QuickFactsControls", "Division")};
    chkOperations.clear();
    // Index i is the operation number the form passes to SetOperation, so sign, tip and box must
    // stay in this order.
    for (int i = 0; i < 4; ++i) {
        QCheckBox* box = named(new QCheckBox(signs[i], settingsTab), "chkOperations", i);
        box->setToolTip(QCoreApplication::translate("QuickFactsControls", tips[i]));
        if (i == 1 || i == 3) {
            QFont bold = box->font();
            bold.setBold(true);
            box->setFont(bold);
        }
        // Only addition starts ticked.
        box->setChecked(i == 0);
        chkOperations.append(box);
        operations->addWidget(box);
    }
    settings->addLayout(operations);

    const QString firstTip = QCoreApplication::translate("QuickFactsControls", "Sets the first value in each question.");
    // The reference parameters write the frame's toggles into chkFirstNum and its three buttons
    // into the TopNum fields; the second frame fills the Bottom fields the same way.
    settings->addWidget(valueFrame(QCoreApplication::translate("QuickFactsControls", "First Value"), "chkFirstNum", "cmdAllTopNum", "cmdAllTopNumC",
                                   "cmdNoneTopNum", firstTip,
                                   QCoreApplication::translate("QuickFactsControls", "Clears all number selections for first value."), chkFirstNum,
                                   cmdAllTopNum, cmdAllTopNumC, cmdNoneTopNum));
    const QString secondTip = QCoreApplication::translate("QuickFactsControls", "Sets the second value in each question.");
    settings->addWidget(valueFrame(QCoreApplication::translate("QuickFactsControls", "Second Value"), "chkSecondNum", "cmdAllBottomNum",
                                   "cmdAllBottomNumC", "cmdNoneBottomNum", secondTip,
                                   QCoreApplication::translate("QuickFactsControls", "Clears all number selections for second value."), chkSecondNum,
                                   cmdAllBottomNum, cmdAllBottomNumC, cmdNoneBottomNum));
    // Starting values: first set 1 to 10, second set 1 to 5, with 0 and the higher numbers clear.
    // These index the lists valueFrame filled, so both frames must be built first.
    for (int v = 1; v <= 10; ++v)
        chkFirstNum[v]->setChecked(true);
    for (int v = 1; v <= 5; ++v)
        chkSecondNum[v]->setChecked(true);

    auto* limitRow = new QHBoxLayout;
    QLabel* limitLabel = named(new QLabel(QCoreApplication::translate("QuickFactsControls", "Limit Sums:"), settingsTab), "lblLimitSums", 0);
    // The list is left empty here; the form fills it through LoadLimitSums when it loads a
    // worksheet.
    cboLimitSums = named(new QComboBox(settingsTab), "cboLimitSums", 0);
    cboLimitSums->setToolTip(QCoreApplication::translate("QuickFactsControls", "Limit sums."));
    limitRow->addWidget(limitLabel);
    // Stretch factor 1 gives the list the room the label leaves.
    limitRow->addWidget(cboLimitSums, 1);
    settings->addLayout(limitRow);
    // The stretch keeps the Settings controls packed at the top of the tab.
    settings->addStretch();

    auto* options = new QVBoxLayout(optionsTab);
    options->setContentsMargins(4, 4, 4, 4);
    options->setSpacing(4);
    auto* perRow = new QHBoxLayout;
    chkQuestionsPerRow = named(new QCheckBox(QCoreApplication::translate("QuickFactsControls", "Questions Per Row:"), optionsTab), "chkQuestionsPerRow", 0);
    chkQuestionsPerRow->setToolTip(QCoreApplication::translate("QuickFactsControls", "Uses manual setting for number of questions per row."));
    txtQuestionsPerRow = named(new NumberBox(optionsTab), "txtQuestionsPerRow", 0);
    // Starts at 2 and disabled, matching the unticked manual option; length 1 keeps it to one
    // digit.
    txtQuestionsPerRow->setText(QStringLiteral("2"));
    txtQuestionsPerRow->setMaxLength(1);
    txtQuestionsPerRow->setEnabled(false);
    txtQuestionsPerRow->setMaximumWidth(28);
    txtQuestionsPerRow->setToolTip(QCoreApplication::translate("QuickFactsControls", "Manual setting for number of questions per row."));
    // The field name is what the message about a box holding no number shows.
    txtQuestionsPerRow->setFieldName(QCoreApplication::translate("QuickFactsControls", "Questions Per Row"));
    txtQuestionsPerRow->setAccessibleName(QCoreApplication::translate("QuickFactsControls", "Questions Per Row"));
    perRow->addWidget(chkQuestionsPerRow);
    perRow->addWidget(txtQuestionsPerRow);
    perRow->addStretch();
    options->addLayout(perRow);
    chkAnswerLine = named(new QCheckBox(QCoreApplication::translate("QuickFactsControls", "Answer Line"), optionsTab), "chkAnswerLine", 0);
    chkAnswerLine->setToolTip(QCoreApplication::translate("QuickFactsControls", "Draws an answer line for each question."));
    chkAnswerLine->setChecked(true);
    options->addWidget(chkAnswerLine);
    options->addWidget(optionFrame(QCoreApplication::translate("QuickFactsControls", "Numbering"), "optNumbering",
                                   {QCoreApplication::translate("QuickFactsControls", "No Numbering"), QCoreApplication::translate("QuickFactsControls", "By Row"), QCoreApplication::translate("QuickFactsControls", "By Column")},
                                   {QCoreApplication::translate("QuickFactsControls", "Question numbering format.")}, optNumbering));
    // Index 1 is By Row; the lists from optionFrame follow the caption order.
    optNumbering[1]->setChecked(true);
    options->addWidget(optionFrame(QCoreApplication::translate("QuickFactsControls", "Orientation"), "optOrientation",
                                   {QCoreApplication::translate("QuickFactsControls", "&Vertical"), QCoreApplication::translate("QuickFactsControls", "Hori&zontal")},
                                   {QCoreApplication::translate("QuickFactsControls", "Vertical question format."), QCoreApplication::translate("QuickFactsControls", "Horizontal question format.")},
                                   optOrientation));
    // Vertical and Random start selected.
    optOrientation[0]->setChecked(true);
    options->addWidget(optionFrame(QCoreApplication::translate("QuickFactsControls", "Distribution of Operations"), "optQuestionMix",
                                   {QCoreApplication::translate("QuickFactsControls", "Random"), QCoreApplication::translate("QuickFactsControls", "By Row")},
                                   {QCoreApplication::translate("QuickFactsControls", "Random operation distribution."), QCoreApplication::translate("QuickFactsControls", "Operations grouped by row.")},
                                   optQuestionMix));
    optQuestionMix[0]->setChecked(true);
    options->addStretch();
}

// Walks the list in index order, so the result is ascending and each entry is a ticked button's
// value; ticking 3, then 1, gives {1, 3}.
QList<int> QuickFactsControls::ticked(const QList<QPushButton*>& set)
{
    QList<int> values;
    for (int v = 0; v < set.size(); ++v)
        if (set[v]->isChecked())
            values.append(v);
    return values;
}
