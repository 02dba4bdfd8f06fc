/*
 * Drives the Basic Operations Match-Up window. The constructor builds the MatchUpControls on the
 * two tabs, then connects handlers that hand each control's value to the MatchUpDocument. Typed
 * boxes only store their text; clicked controls store their value and then call regenerate, which
 * does nothing while IsLoading is set. showOptions writes the options back and sets enabled states
 * from RangeBoxesEnabled and LimitDifferencesEnabled. Both load paths end by redrawing the
 * subtraction tab's caption with the minus sign of the environment.
 */
#include "worksheets/ui/matchupform.h"
#include "worksheets/ui/formcontrols.h"

#include "settings/globals.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/numbereditor.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

MatchUpForm::MatchUpForm(QWidget* parent)
    : WorksheetForm(std::make_unique<MatchUpDocument>(WorksheetEnvironment()), parent)
{
    setObjectName(QStringLiteral("frmBasicOpsMatching"));
    // The controls must exist before connectHandlers, which reads their pointers.
    controls.build(fraTab[0], fraTab[1]);
    connectHandlers();
}

void MatchUpForm::showOptions()
{
    const MatchUpOptions& o = matchUp().options();
    MatchUpControls& c = controls;
    for (int k = 0; k < MatchUpOperationCount; ++k) {
        const MatchUpOperation operation = MatchUpOperation(k);
        // A blank count box stays blank: it counts 0.
        if (c.txtNumQuestions[k]->text().toInt() != o.Counts[size_t(k)])
            c.txtNumQuestions[k]->setText(QString::number(o.Counts[size_t(k)]));
        // The enabled state is worked out once per operation and applied to all four of its range
        // boxes.
        const OperationRanges& ranges = o.RangesOf(operation);
        const bool enabled = RangeBoxesEnabled(o, operation);
        for (int row = 0; row < 2; ++row) {
            const OperandRange& range = row == 0 ? ranges.First : ranges.Second;
            for (int index = 0; index < 2; ++index) {
                // range[k][row][index]: row 0 is the first operand, row 1 the second; index 0 is
                // the low end, 1 the high end.
                NumberBox* box = c.range[size_t(k)][size_t(row)][size_t(index)];
                showText(box, index == 0 ? range.Low : range.High);
                box->setEnabled(enabled);
            }
        }
        c.chkBasicFacts[k]->setChecked(o.BasicFacts[size_t(k)]);
    }
    c.chkLimitSums->setChecked(o.LimitSums);
    showText(c.txtSumLimit, o.SumLimit);
    c.txtSumLimit->setEnabled(o.LimitSums);
    c.chkLimitDifferences->setChecked(o.LimitDifferences);
    c.chkLimitDifferences->setEnabled(LimitDifferencesEnabled(o));
    showText(c.txtDiffLimit, o.DifferenceLimit);
    c.txtDiffLimit->setEnabled(o.LimitDifferences);
    // The style's value is checked against the number of buttons before it is used as an index.
    if (int(o.Style) >= 0 && int(o.Style) < c.optAnswers.size())
        c.optAnswers[int(o.Style)]->setChecked(true);
    // Only Grouped selects button 1; any other mix selects button 0, Random.
    c.optQuestionMix[o.Mix == MatchUpMix::Grouped ? 1 : 0]->setChecked(true);
}

// Uses the wide padding that build gave the subtraction tab, so only the sign differs.
void MatchUpForm::SetMinusTabCaption()
{
    controls.SSTab1->setTabText(int(MatchUpOperation::Subtraction),
                                MatchUpControls::TabCaption(document().environment().Signs.Minus, true));
}

void MatchUpForm::LoadWorksheet()
{
    // The base load runs first, so the caption uses the environment as it stands after loading.
    WorksheetForm::LoadWorksheet();
    SetMinusTabCaption();
}

void MatchUpForm::LoadWorksheetFromFile(const WorksheetFileRecord& record)
{
    WorksheetForm::LoadWorksheetFromFile(record);
    SetMinusTabCaption();
}

void MatchUpForm::regenerate()
{
    // While loading, the handlers still store values but produce no new questions.
    if (!IsLoading)
        Generate();
}

void MatchUpForm::connectHandlers()
{
    MatchUpControls& c = controls;
    // Boxes the user types in set their option as they change; the next
    // command uses it.
    for (int k = 0; k < MatchUpOperationCount; ++k) {
        const MatchUpOperation operation = MatchUpOperation(k);
        connect(c.txtNumQuestions[k], &QLineEdit::textChanged, this,
                [this, operation](const QString& text) { matchUp().SetCount(operation, text.toInt()); });
        for (int row = 0; row < 2; ++row)
            for (int index = 0; index < 2; ++index)
                connect(c.range[size_t(k)][size_t(row)][size_t(index)], &QLineEdit::textChanged, this,
                        [this, operation, row, index](const QString& text) {
                            matchUp().SetRangeText(operation, row, index, text);
                        });
    }
    connect(c.txtSumLimit, &QLineEdit::textChanged, this,
            [this](const QString& text) { matchUp().SetLimitSums(matchUp().options().LimitSums, text); });
    connect(c.txtDiffLimit, &QLineEdit::textChanged, this, [this](const QString& text) {
        matchUp().SetLimitDifferences(matchUp().options().LimitDifferences, text);
    });
    for (int i = 0; i < c.optQuestionMix.size(); ++i)
        connect(c.optQuestionMix[i], &QRadioButton::clicked, this, [this, i] {
            matchUp().SetMix(MatchUpMix(i));
            regenerate();
        });
    connect(c.chkLimitSums, &QCheckBox::clicked, this, [this](bool ticked) {
        // Ticking stores the tick with the limit's current text, then regenerates.
        matchUp().SetLimitSums(ticked, controls.txtSumLimit->text());
        regenerate();
    });
    connect(c.chkLimitDifferences, &QCheckBox::clicked, this, [this](bool ticked) {
        matchUp().SetLimitDifferences(ticked, controls.txtDiffLimit->text());
        regenerate();
    });
    for (int k = 0; k < c.chkBasicFacts.size(); ++k) {
        connect(c.chkBasicFacts[k], &QCheckBox::clicked, this, [this, k](bool ticked) {
            // The ranges and the enabling apply also while the window loads.
            matchUp().SetBasicFactsTicked(MatchUpOperation(k), ticked);
            regenerate();
        });
    }
    for (int i = 0; i < c.optAnswers.size(); ++i) {
        connect(c.optAnswers[i], &QRadioButton::clicked, this, [this, i] {
            // Changing the style during a load is ignored; otherwise the style is stored without
            // calling regenerate.
            if (IsLoading)
                return;
            picChange->close();
            usePreferences();
            matchUp().SetMatchingStyle(MatchingStyle(i));
        });
    }
}
