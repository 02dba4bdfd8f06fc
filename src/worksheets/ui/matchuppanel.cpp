#include "worksheets/ui/matchuppanel.h"
#include "worksheets/ui/formcontrols.h"

#include "worksheets/ui/numberbox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct OperationTexts {
    const char* name;
    const char* sign;
    const char* questions;
    const char* countTip;
    const char* firstRow;
    const char* secondRow;
};

const OperationTexts Texts[] = {
    {"Addition", "+", "Addition Questions:", "Number of addition questions.", "1st Addend:", "2nd Addend:"},
    {"Subtraction", "-", "Subtraction Questions:", "Number of subtraction questions.", "Minuend:", "Subtrahend:"},
    {"Multiplication", "\u00D7", "Multiplication Questions:", "Number of multiplication questions.", "1st Factor:", "2nd Factor:"},
    {"Division", "\u00F7", "Division Questions:", "Number of division questions.", "Divisor:", "Quotient:"},
};

NumberBox* rangeBox(QWidget* parent, const QString& name, int index)
{
    NumberBox* box = named(new NumberBox(parent), name, index);
    box->setMaxLength(3);
    box->setFocusSelection(12);
    box->setAlignment(Qt::AlignCenter);
    box->setToolTip(index == 0 ? QStringLiteral("Low number range.") : QStringLiteral("High number range."));
    return box;
}

// A check box with the number box it enables, on one row.
QHBoxLayout* limitRow(QWidget* parent, const char* checkName, const char* caption, const char* checkTip,
                      const char* boxName, const char* boxTip, QCheckBox*& check, NumberBox*& box)
{
    auto* row = new QHBoxLayout;
    check = named(new QCheckBox(QLatin1String(caption), parent), QLatin1String(checkName), 0);
    check->setToolTip(QLatin1String(checkTip));
    box = named(new NumberBox(parent), QLatin1String(boxName), 0);
    box->setMaxLength(4);
    box->setText(QStringLiteral("10"));
    box->setToolTip(QLatin1String(boxTip));
    box->setAccessibleName(QLatin1String(boxTip));
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(40);
    box->setEnabled(false);
    row->addWidget(check);
    row->addWidget(box);
    row->addStretch();
    return row;
}

QGroupBox* optionFrame(const QString& title, const QString& name, const QStringList& captions,
                       const QStringList& tips, QList<QRadioButton*>& options)
{
    auto* frame = new QGroupBox(title);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(0);
    options.clear();
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* option = named(new QRadioButton(captions[i], frame), name, i);
        option->setToolTip(tips.value(i));
        column->addWidget(option);
        options.append(option);
    }
    return frame;
}

}  // namespace

QString MatchUpControls::TabCaption(const QString& sign, bool wide)
{
    return QLatin1Char(' ') + sign + (wide ? QStringLiteral("  ") : QStringLiteral(" "));
}

void MatchUpControls::build(QFrame* settingsTab, QFrame* optionsTab)
{
    auto* settings = new QVBoxLayout(settingsTab);
    settings->setContentsMargins(0, 4, 0, 4);
    SSTab1 = named(new QTabWidget(settingsTab), QStringLiteral("SSTab1"));
    settings->addWidget(SSTab1);
    settings->addStretch();

    for (int k = 0; k < MatchUpOperationCount; ++k) {
        const OperationTexts& texts = Texts[k];
        auto* page = named(new QFrame, QStringLiteral("frTab"), k);
        frTab.append(page);
        SSTab1->addTab(page, TabCaption(QString::fromUtf8(texts.sign), k == 1 || k == 3));
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(3, 4, 3, 4);
        column->setSpacing(4);

        auto* countRow = new QHBoxLayout;
        countRow->setSpacing(3);
        QLabel* label = named(new QLabel(QLatin1String(texts.questions), page), QStringLiteral("lblOperations"), k);
        lblOperations.append(label);
        NumberBox* count = named(new NumberBox(page), QStringLiteral("txtNumQuestions"), k);
        count->setText(k == 0 ? QStringLiteral("20") : QStringLiteral("0"));
        label->setBuddy(count);
        count->setMaxLength(3);
        count->setFocusSelection(2);
        count->setAlignment(Qt::AlignCenter);
        count->setMaximumWidth(28);
        count->setToolTip(QLatin1String(texts.countTip));
        count->setChangeRule([](const QString& text) {
            return NumberBox::ClampRule(text, 0, MaxMatchUpQuestions, QStringLiteral("0"));
        });
        txtNumQuestions.append(count);
        countRow->addWidget(label);
        countRow->addWidget(count);
        countRow->addStretch();
        column->addLayout(countRow);

        auto* rangeFrame = named(new QGroupBox(QStringLiteral("Range"), page), QStringLiteral("fraRange"), k);
        auto* grid = new QGridLayout(rangeFrame);
        grid->setContentsMargins(4, 2, 4, 4);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        grid->addWidget(new QLabel(QStringLiteral("Low"), rangeFrame), 0, 1, Qt::AlignHCenter);
        grid->addWidget(new QLabel(QStringLiteral("High"), rangeFrame), 0, 2, Qt::AlignHCenter);
        const MatchUpOperation operation = MatchUpOperation(k);
        const OperationRanges defaults = DefaultRanges()[size_t(k)];
        for (int row = 0; row < 2; ++row) {
            const OperandRange& bounds = row == 0 ? defaults.First : defaults.Second;
            grid->addWidget(new QLabel(QLatin1String(row == 0 ? texts.firstRow : texts.secondRow), rangeFrame),
                            row + 1, 0);
            for (int index = 0; index < 2; ++index) {
                NumberBox* box = rangeBox(rangeFrame, RangeBoxName(operation, row), index);
                // "Addition: 1st Addend, Low"
                QString rowName = QLatin1String(row == 0 ? texts.firstRow : texts.secondRow);
                rowName.chop(1);
                box->setFieldName(QStringLiteral("%1: %2, %3")
                                      .arg(QLatin1String(texts.name), rowName,
                                           index == 0 ? QStringLiteral("Low") : QStringLiteral("High")));
                box->setText(index == 0 ? bounds.Low : bounds.High);
                range[size_t(k)][size_t(row)][size_t(index)] = box;
                grid->addWidget(box, row + 1, index + 1);
            }
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        column->addWidget(rangeFrame);

        QCheckBox* basicFacts = named(new QCheckBox(QStringLiteral("Basic Facts"), page), QStringLiteral("chkBasicFacts"), k);
        basicFacts->setToolTip(QStringLiteral("Basic facts only."));
        chkBasicFacts.append(basicFacts);
        column->addWidget(basicFacts);
        if (k == 0)
            column->addLayout(limitRow(page, "chkLimitSums", "Limit Sums:", "Limit sums to selected limit.",
                                       "txtSumLimit", "Limit for sums.", chkLimitSums, txtSumLimit));
        else if (k == 1)
            column->addLayout(limitRow(page, "chkLimitDifferences", "Limit Differences:",
                                       "Limit differences to selected limit.", "txtDiffLimit",
                                       "Limit for differences.", chkLimitDifferences, txtDiffLimit));
        column->addStretch();
        page->setEnabled(k == 0);
    }
    // Controls on a tab that is not shown must not take the focus.
    QObject::connect(SSTab1, &QTabWidget::currentChanged, SSTab1, [this](int current) {
        for (int k = 0; k < frTab.size(); ++k)
            frTab[k]->setEnabled(k == current);
    });

    auto* options = new QVBoxLayout(optionsTab);
    options->setContentsMargins(4, 4, 4, 4);
    options->setSpacing(4);
    options->addWidget(optionFrame(QStringLiteral("Matching Options"), QStringLiteral("optAnswers"),
                                   {QStringLiteral("Letters"), QStringLiteral("Connecting Lines"),
                                    QStringLiteral("Letters and Lines")},
                                   {QStringLiteral("Match letters."), QStringLiteral("Connect lines."),
                                    QStringLiteral("Matching letters and connecting lines.")},
                                   optAnswers));
    optAnswers[int(MatchingStyle::LettersAndLines)]->setChecked(true);
    options->addWidget(optionFrame(QStringLiteral("Distribution of Operations"), QStringLiteral("optQuestionMix"),
                                   {QStringLiteral("Random"), QStringLiteral("Grouped")},
                                   {QStringLiteral("Random operation distribution."),
                                    QStringLiteral("Grouped operation distribution.")},
                                   optQuestionMix));
    optQuestionMix[0]->setChecked(true);
    options->addStretch();
}
