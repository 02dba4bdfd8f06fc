#include "worksheets/ui/matchupform.h"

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
    controls.build(fraTab[0], fraTab[1]);
    connectHandlers();
}

MatchUpOptions MatchUpForm::options() const
{
    const MatchUpControls& c = controls;
    MatchUpOptions o;
    for (int k = 0; k < MatchUpOperationCount; ++k) {
        // A blank count reads 0; the box keeps it within 30.
        o.Counts[size_t(k)] = int16_t(std::clamp(c.txtNumQuestions[k]->text().toInt(), 0, MaxMatchUpQuestions));
        OperationRanges& ranges = o.Ranges[size_t(k)];
        for (int row = 0; row < 2; ++row) {
            OperandRange& range = row == 0 ? ranges.First : ranges.Second;
            range.Low = c.range[size_t(k)][size_t(row)][0]->text();
            range.High = c.range[size_t(k)][size_t(row)][1]->text();
        }
        o.BasicFacts[size_t(k)] = c.chkBasicFacts[k]->isChecked();
    }
    o.LimitSums = c.chkLimitSums->isChecked();
    o.SumLimit = c.txtSumLimit->text();
    o.LimitDifferences = c.chkLimitDifferences->isChecked();
    o.DifferenceLimit = c.txtDiffLimit->text();
    for (int i = 0; i < c.optAnswers.size(); ++i)
        if (c.optAnswers[i]->isChecked())
            o.Style = MatchingStyle(i);
    o.Mix = c.optQuestionMix[1]->isChecked() ? MatchUpMix::Grouped : MatchUpMix::Random;
    return o;
}

void MatchUpForm::setOptions(const MatchUpOptions& o)
{
    MatchUpControls& c = controls;
    for (int k = 0; k < MatchUpOperationCount; ++k) {
        const MatchUpOperation operation = MatchUpOperation(k);
        c.txtNumQuestions[k]->setText(QString::number(o.Counts[size_t(k)]));
        const OperationRanges& ranges = o.RangesOf(operation);
        const bool enabled = RangeBoxesEnabled(o, operation);
        for (int row = 0; row < 2; ++row) {
            const OperandRange& range = row == 0 ? ranges.First : ranges.Second;
            for (int index = 0; index < 2; ++index) {
                NumberBox* box = c.range[size_t(k)][size_t(row)][size_t(index)];
                box->setText(index == 0 ? range.Low : range.High);
                box->setEnabled(enabled);
            }
        }
        c.chkBasicFacts[k]->setChecked(o.BasicFacts[size_t(k)]);
    }
    c.chkLimitSums->setChecked(o.LimitSums);
    c.txtSumLimit->setText(o.SumLimit);
    c.txtSumLimit->setEnabled(o.LimitSums);
    c.chkLimitDifferences->setChecked(o.LimitDifferences);
    c.chkLimitDifferences->setEnabled(LimitDifferencesEnabled(o));
    c.txtDiffLimit->setText(o.DifferenceLimit);
    c.txtDiffLimit->setEnabled(o.LimitDifferences);
    if (int(o.Style) >= 0 && int(o.Style) < c.optAnswers.size())
        c.optAnswers[int(o.Style)]->setChecked(true);
    c.optQuestionMix[o.Mix == MatchUpMix::Grouped ? 1 : 0]->setChecked(true);
}

void MatchUpForm::readOptions()
{
    matchUp().setOptions(options());
}

void MatchUpForm::showOptions()
{
    setOptions(matchUp().options());
}

void MatchUpForm::SetMinusTabCaption()
{
    controls.SSTab1->setTabText(int(MatchUpOperation::Subtraction),
                                MatchUpControls::TabCaption(document().environment().Signs.Minus, true));
}

void MatchUpForm::LoadWorksheet()
{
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
    if (!IsLoading)
        Generate();
}

void MatchUpForm::connectHandlers()
{
    MatchUpControls& c = controls;
    for (QRadioButton* option : c.optQuestionMix)
        connect(option, &QRadioButton::clicked, this, [this] { regenerate(); });
    connect(c.chkLimitSums, &QCheckBox::clicked, this, [this](bool ticked) {
        controls.txtSumLimit->setEnabled(ticked);
        regenerate();
    });
    connect(c.chkLimitDifferences, &QCheckBox::clicked, this, [this](bool ticked) {
        controls.txtDiffLimit->setEnabled(ticked);
        regenerate();
    });
    for (int k = 0; k < c.chkBasicFacts.size(); ++k) {
        connect(c.chkBasicFacts[k], &QCheckBox::clicked, this, [this, k](bool ticked) {
            // The ranges and the enabling apply also while the window loads.
            MatchUpOptions o = options();
            SetBasicFacts(o, MatchUpOperation(k), ticked);
            setOptions(o);
            regenerate();
        });
    }
    for (int i = 0; i < c.optAnswers.size(); ++i) {
        connect(c.optAnswers[i], &QRadioButton::clicked, this, [this, i] {
            if (IsLoading)
                return;
            picChange->close();
            prepareDocument();
            matchUp().SetMatchingStyle(MatchingStyle(i));
        });
    }
}
