/*
 * Builds and drives the Long Division window. The constructor lays out the Settings tab (question
 * count, range of dividend digits, choice of divisors) and the Options tab (remainder rule, zero
 * rule, grid). Each handler writes its control's value into the LongDivisionDocument and, for
 * every control except the grid, then calls regenerate. regenerate first asks the document for an
 * options problem and shows it in a message instead of generating. showOptions copies the
 * document's options back into the controls and enables the divisor buttons or the digit list to
 * match the divisor choice.
 */
#include "worksheets/ui/longdivisionform.h"

#include "diagnostics/dialogs.h"
#include "worksheets/ui/numberbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A radio button with its object name and its position in the group as "index".
QRadioButton* Option(QWidget* parent, const char* name, int index, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    option->setProperty("index", index);
    return option;
}

}  // namespace

LongDivisionForm::LongDivisionForm(QWidget* parent)
    : WorksheetForm(std::make_unique<LongDivisionDocument>(WorksheetEnvironment()), parent)
{
    setObjectName(QStringLiteral("frmLongDivision"));
    // Both tabs are built before any handler can run; they use the fraTab frames of WorksheetForm.
    buildSettingsTab();
    buildOptionsTab();
}

void LongDivisionForm::buildSettingsTab()
{
    QWidget* tab = fraTab[0];
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 6, 4, 4);

    auto* counts = new QGridLayout;
    auto* questions = new NumberBox(tab);
    questions->setObjectName(QStringLiteral("txtQuestions"));
    questions->setMaxLength(2);
    // The count is held to 1..MaxLongDivisions through NumberBox::ClampRule.
    questions->setChangeRule([](const QString& text) {
        return NumberBox::ClampRule(text, 1, MaxLongDivisions, QStringLiteral("1"));
    });
    // Leaving the box or Enter applies it (below), not the window's Enter.
    questions->setProperty("appliesOnEnter", false);
    txtQuestions = questions;
    txtQuestions->setMaximumWidth(40);
    auto* questionsLabel = new QLabel(tr("&Questions:"), tab);
    questionsLabel->setBuddy(txtQuestions);
    counts->addWidget(questionsLabel, 0, 0);
    counts->addWidget(txtQuestions, 0, 1);
    auto* digitsLabel = new QLabel(tr("Digits:"), tab);
    digitsLabel->setToolTip(tr("Digits of the dividends."));
    counts->addWidget(digitsLabel, 1, 0);
    // Two spin boxes give the fewest and most digits, with a "to" label between them.
    for (int i = 0; i < 2; ++i) {
        auto* box = new QSpinBox(tab);
        box->setObjectName(QStringLiteral("txtDividendDigits"));
        box->setProperty("index", i);
        box->setRange(MinDividendDigits, MaxDividendDigits);
        box->setAccessibleName(i == 0 ? tr("Fewest digits of the dividends") : tr("Most digits of the dividends"));
        txtDividendDigits << box;
        // Column 1 + 2 * i puts the low box in column 1 and the high box in column 3, leaving
        // column 2 for "to".
        counts->addWidget(box, 1, 1 + 2 * i);
    }
    counts->addWidget(new QLabel(tr("to"), tab), 1, 2);
    counts->setColumnStretch(4, 1);
    column->addLayout(counts);

    auto* divisors = new QGroupBox(tr("Divisors"), tab);
    auto* grid = new QGridLayout(divisors);
    // optDivisors[0] means the ticked buttons and optDivisors[1] means all divisors of one digit
    // count, which the handler below passes as i == 1.
    optDivisors << Option(divisors, "optDivisors", 0, tr("These:"))
                << Option(divisors, "optDivisors", 1, tr("All of"));
    grid->addWidget(optDivisors[0], 0, 0, 1, 6);
    // One checkable button per divisor, six to a row from grid row 1: k = n - MinTickedDivisor, so
    // with a minimum of 2, divisor 9 gives k = 7, row 2, column 1.
    for (int n = MinTickedDivisor; n <= MaxTickedDivisor; ++n) {
        auto* box = new QPushButton(QString::number(n), divisors);
        box->setObjectName(QStringLiteral("chkDivisor"));
        // The index property holds the divisor itself, not its position, and showOptions uses it
        // to index o.Divisors.
        box->setProperty("index", n);
        box->setCheckable(true);
        box->setMaximumWidth(32);
        chkDivisor << box;
        const int k = n - MinTickedDivisor;
        grid->addWidget(box, 1 + k / 6, k % 6);
        // clicked fires only for user clicks, not for setChecked, so showOptions does not trigger
        // this handler.
        connect(box, &QPushButton::clicked, this, [this, n](bool ticked) {
            longDivision().SetDivisor(n, ticked);
            regenerate();
        });
    }
    cboDivisorDigits = new QComboBox(divisors);
    cboDivisorDigits->setObjectName(QStringLiteral("cboDivisorDigits"));
    // Combo index 0 means one digit and index 1 means two; the handler stores index + 1.
    cboDivisorDigits->addItems({tr("1 digit (2 to 9)"), tr("2 digits (10 to 99)")});
    // The list under its choice, across the frame: "1 Stelle (2 bis 9)"
    // does not fit beside "Alle mit".
    grid->addWidget(optDivisors[1], 3, 0, 1, 6);
    grid->addWidget(cboDivisorDigits, 4, 0, 1, 6);
    column->addWidget(divisors);
    column->addStretch();

    // Only counts of 1 or more are stored, so a blank or "0" leaves the previous count in the
    // document; new questions wait for editingFinished.
    connect(txtQuestions, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.toInt() >= 1)
            longDivision().SetQuestions(text.toInt());
    });
    connect(txtQuestions, &QLineEdit::editingFinished, this, [this] { regenerate(); });
    for (int i = 0; i < 2; ++i)
        connect(txtDividendDigits[i], &QSpinBox::valueChanged, this, [this, i](int value) {
            // Typing by hand and the arrows alike; showing the options
            // sets the same values and changes nothing.
            const LongDivisionOptions& o = longDivision().options();
            // Only the moved box supplies a new value. With 2 to 4 stored, setting the high box to
            // 5 stores 2 to 5 and regenerates; showOptions setting the low box to 2 leaves both
            // equal to the stored values and returns.
            const int low = i == 0 ? value : o.DividendDigitsLow;
            const int high = i == 1 ? value : o.DividendDigitsHigh;
            if (low == o.DividendDigitsLow && high == o.DividendDigitsHigh)
                return;
            longDivision().SetDividendDigits(low, high);
            regenerate();
        });
    for (int i = 0; i < 2; ++i)
        connect(optDivisors[i], &QRadioButton::clicked, this, [this, i] {
            longDivision().SetDivisorsByDigits(i == 1);
            regenerate();
        });
    // activated fires only on a user choice, not on setCurrentIndex in showOptions.
    connect(cboDivisorDigits, &QComboBox::activated, this, [this](int index) {
        longDivision().SetDivisorDigits(index + 1);
        regenerate();
    });
}

void LongDivisionForm::buildOptionsTab()
{
    QWidget* tab = fraTab[1];
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 6, 4, 4);
    // Describes both radio groups; the title is marked here and translated in the loop, the
    // captions are translated already.
    const struct {
        const char* title;
        const char* name;
        QList<QRadioButton*>* options;
        QStringList captions;
    } groups[] = {
        {QT_TR_NOOP("Remainders"), "optRemainders", &optRemainders, {tr("None"), tr("Allowed"), tr("Always")}},
        {QT_TR_NOOP("Zero in the quotient"), "optZero", &optZero, {tr("Either"), tr("Never"), tr("Always")}},
    };
    for (const auto& g : groups) {
        auto* box = new QGroupBox(tr(g.title), tab);
        auto* layout = new QVBoxLayout(box);
        for (int i = 0; i < g.captions.size(); ++i) {
            QRadioButton* option = Option(box, g.name, i, g.captions[i]);
            *g.options << option;
            layout->addWidget(option);
        }
        column->addWidget(box);
    }
    // Button i is cast to RemainderRule and ZeroRule, so caption order must follow the order of
    // those enums.
    for (int i = 0; i < 3; ++i) {
        connect(optRemainders[i], &QRadioButton::clicked, this, [this, i] {
            longDivision().SetRemainders(RemainderRule(i));
            regenerate();
        });
        connect(optZero[i], &QRadioButton::clicked, this, [this, i] {
            longDivision().SetZeroInQuotient(ZeroRule(i));
            regenerate();
        });
    }
    chkGrid = new QCheckBox(tr("Digit grid"), tab);
    chkGrid->setObjectName(QStringLiteral("chkGrid"));
    column->addWidget(chkGrid);
    // The grid only changes how the sheet is drawn, so it is stored without calling regenerate.
    connect(chkGrid, &QCheckBox::clicked, this, [this](bool ticked) { longDivision().SetGrid(ticked); });
    column->addStretch();
}

void LongDivisionForm::regenerate()
{
    // A non-empty problem stops generation, and the worksheet keeps its current questions.
    const QString problem = longDivision().OptionsProblem();
    if (!problem.isEmpty()) {
        ShowMessage(tr("No questions can be made: %1.").arg(problem), MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    Generate();
}

void LongDivisionForm::showOptions()
{
    const LongDivisionOptions& o = longDivision().options();
    // The box is rewritten only when its number differs, so "3" staying "3" keeps the cursor; a
    // blank box with 3 stored becomes "3".
    if (txtQuestions->text().toInt() != o.Questions)
        txtQuestions->setText(QString::number(o.Questions));
    // setValue does fire valueChanged, but the handler finds the stored values unchanged and
    // returns.
    txtDividendDigits[0]->setValue(o.DividendDigitsLow);
    txtDividendDigits[1]->setValue(o.DividendDigitsHigh);
    optDivisors[o.DivisorsByDigits ? 1 : 0]->setChecked(true);
    for (QPushButton* box : chkDivisor) {
        box->setChecked(o.Divisors[size_t(box->property("index").toInt())]);
        // The ticked buttons are usable only when divisors come from the ticked list, and the
        // digit list only in the other case.
        box->setEnabled(!o.DivisorsByDigits);
    }
    // DivisorDigits 1 selects combo index 0, 2 selects index 1.
    cboDivisorDigits->setCurrentIndex(o.DivisorDigits - 1);
    cboDivisorDigits->setEnabled(o.DivisorsByDigits);
    // Each rule's enum value serves as the button index.
    optRemainders[int(o.Remainders)]->setChecked(true);
    optZero[int(o.ZeroInQuotient)]->setChecked(true);
    chkGrid->setChecked(o.Grid);
}
