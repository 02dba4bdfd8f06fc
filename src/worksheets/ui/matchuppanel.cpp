/*
 * Builds the Match-Up window's controls. The Settings tab holds a tab widget with one page per
 * operation; each page has a question count, a Range frame of four boxes filled from
 * DefaultRanges, and a basic facts check box, and the addition and subtraction pages also get a
 * limit check with its number box. The Options tab holds the matching style and distribution
 * groups. Pointers go into the MatchUpControls members indexed by operation, and only the page of
 * the current tab is enabled, which a currentChanged connection maintains.
 */
#include "worksheets/ui/matchuppanel.h"
#include "worksheets/ui/formcontrols.h"

#include "worksheets/ui/numberbox.h"

#include <QCoreApplication>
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

// Untranslated texts of one operation; sign is shown as it stands, the others go through Text().
struct OperationTexts {
    const char* name;
    const char* sign;
    const char* questions;
    const char* countTip;
    const char* firstRow;
    const char* secondRow;
};

// Marked for translation; Text() shows them in the program's language.
const OperationTexts Texts[] = {
    {QT_TRANSLATE_NOOP("MatchUpControls", "Addition"), "+",
     QT_TRANSLATE_NOOP("MatchUpControls", "Addition Questions:"),
     QT_TRANSLATE_NOOP("MatchUpControls", "Number of addition questions."),
     QT_TRANSLATE_NOOP("MatchUpControls", "1st Addend:"), QT_TRANSLATE_NOOP("MatchUpControls", "2nd Addend:")},
    {QT_TRANSLATE_NOOP("MatchUpControls", "Subtraction"), "-",
     QT_TRANSLATE_NOOP("MatchUpControls", "Subtraction Questions:"),
     QT_TRANSLATE_NOOP("MatchUpControls", "Number of subtraction questions."),
     QT_TRANSLATE_NOOP("MatchUpControls", "Minuend:"), QT_TRANSLATE_NOOP("MatchUpControls", "Subtrahend:")},
    {QT_TRANSLATE_NOOP("MatchUpControls", "Multiplication"), "\u00D7",
     QT_TRANSLATE_NOOP("MatchUpControls", "Multiplication Questions:"),
     QT_TRANSLATE_NOOP("MatchUpControls", "Number of multiplication questions."),
     QT_TRANSLATE_NOOP("MatchUpControls", "1st Factor:"), QT_TRANSLATE_NOOP("MatchUpControls", "2nd Factor:")},
    {QT_TRANSLATE_NOOP("MatchUpControls", "Division"), "\u00F7",
     QT_TRANSLATE_NOOP("MatchUpControls", "Division Questions:"),
     QT_TRANSLATE_NOOP("MatchUpControls", "Number of division questions."),
     QT_TRANSLATE_NOOP("MatchUpControls", "Divisor:"), QT_TRANSLATE_NOOP("MatchUpControls", "Quotient:")},
};

// A text of this file, marked where it is written, in the program's language.
QString Text(const char* english)
{
    // The context "MatchUpControls" matches the one the texts were marked with, so their
    // translations are found.
    return QCoreApplication::translate("MatchUpControls", english);
}

// A centred box of up to three characters; index 0 is the low end, 1 the high end, and the tooltip
// says which.
NumberBox* rangeBox(QWidget* parent, const QString& name, int index)
{
    NumberBox* box = named(new NumberBox(parent), name, index);
    box->setMaxLength(3);
    box->setFocusSelection(12);
    box->setAlignment(Qt::AlignCenter);
    box->setToolTip(index == 0 ? QCoreApplication::translate("MatchUpControls", "Low number range.") : QCoreApplication::translate("MatchUpControls", "High number range."));
    return box;
}

// A check box with the number box it enables, on one row.
QHBoxLayout* limitRow(QWidget* parent, const char* checkName, const char* caption, const char* checkTip,
                      const char* boxName, const char* boxTip, QCheckBox*& check, NumberBox*& box)
{
    // Fills check and box through the reference parameters. The box starts at "10" and disabled;
    // showOptions enables it later from the option.
    auto* row = new QHBoxLayout;
    check = named(new QCheckBox(Text(caption), parent), QLatin1String(checkName), 0);
    check->setToolTip(Text(checkTip));
    box = named(new NumberBox(parent), QLatin1String(boxName), 0);
    box->setMaxLength(4);
    box->setText(QStringLiteral("10"));
    box->setToolTip(Text(boxTip));
    box->setAccessibleName(Text(boxTip));
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(40);
    box->setEnabled(false);
    row->addWidget(check);
    row->addWidget(box);
    row->addStretch();
    return row;
}

// Clears options first, so the list holds exactly the buttons of this frame, at their caption
// positions.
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
        // tips.value(i) yields an empty tooltip when there are fewer tips than captions.
        option->setToolTip(tips.value(i));
        column->addWidget(option);
        options.append(option);
    }
    return frame;
}

}  // namespace

QString MatchUpControls::TabCaption(const QString& sign, bool wide)
{
    // One leading space, the sign, then two trailing spaces when wide or one otherwise: "-" with
    // wide gives " -  ".
    return QLatin1Char(' ') + sign + (wide ? QStringLiteral("  ") : QStringLiteral(" "));
}

void MatchUpControls::build(QFrame* settingsTab, QFrame* optionsTab)
{
    auto* settings = new QVBoxLayout(settingsTab);
    settings->setContentsMargins(0, 4, 0, 4);
    SSTab1 = named(new QTabWidget(settingsTab), QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QCoreApplication::translate("MatchUpControls", "Operations"));
    settings->addWidget(SSTab1);
    settings->addStretch();

    // Texts[k] is read for every operation, so Texts needs MatchUpOperationCount entries.
    for (int k = 0; k < MatchUpOperationCount; ++k) {
        const OperationTexts& texts = Texts[k];
        auto* page = named(new QFrame, QStringLiteral("frTab"), k);
        frTab.append(page);
        // Subtraction (k 1) and division (k 3) get the wide padding.
        SSTab1->addTab(page, TabCaption(QString::fromUtf8(texts.sign), k == 1 || k == 3));
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(3, 4, 3, 4);
        column->setSpacing(4);

        auto* countRow = new QHBoxLayout;
        countRow->setSpacing(3);
        QLabel* label = named(new QLabel(Text(texts.questions), page), QStringLiteral("lblOperations"), k);
        lblOperations.append(label);
        NumberBox* count = named(new NumberBox(page), QStringLiteral("txtNumQuestions"), k);
        // Addition starts with 20 questions and the other operations with none.
        count->setText(k == 0 ? QStringLiteral("20") : QStringLiteral("0"));
        label->setBuddy(count);
        count->setMaxLength(3);
        count->setFocusSelection(2);
        count->setAlignment(Qt::AlignCenter);
        count->setMaximumWidth(28);
        count->setToolTip(Text(texts.countTip));
        // 0 is allowed, since an operation may have no questions; the top is MaxMatchUpQuestions.
        count->setChangeRule([](const QString& text) {
            return NumberBox::ClampRule(text, 0, MaxMatchUpQuestions, QStringLiteral("0"));
        });
        txtNumQuestions.append(count);
        countRow->addWidget(label);
        countRow->addWidget(count);
        countRow->addStretch();
        column->addLayout(countRow);

        auto* rangeFrame = named(new QGroupBox(QCoreApplication::translate("MatchUpControls", "Range"), page), QStringLiteral("fraRange"), k);
        auto* grid = new QGridLayout(rangeFrame);
        grid->setContentsMargins(4, 2, 4, 4);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        grid->addWidget(new QLabel(QCoreApplication::translate("MatchUpControls", "Low"), rangeFrame), 0, 1, Qt::AlignHCenter);
        grid->addWidget(new QLabel(QCoreApplication::translate("MatchUpControls", "High"), rangeFrame), 0, 2, Qt::AlignHCenter);
        const MatchUpOperation operation = MatchUpOperation(k);
        // A copy of this operation's default ranges fills the four boxes below.
        const OperationRanges defaults = DefaultRanges()[size_t(k)];
        for (int row = 0; row < 2; ++row) {
            const OperandRange& bounds = row == 0 ? defaults.First : defaults.Second;
            grid->addWidget(new QLabel(Text(row == 0 ? texts.firstRow : texts.secondRow), rangeFrame),
                            row + 1, 0);
            for (int index = 0; index < 2; ++index) {
                // Both boxes of a row share the name from RangeBoxName and differ only by index.
                NumberBox* box = rangeBox(rangeFrame, RangeBoxName(operation, row), index);
                // "Addition: 1st Addend, Low"
                QString rowName = Text(row == 0 ? texts.firstRow : texts.secondRow);
                rowName.chop(1);  // the colon
                rowName = rowName.trimmed();
                // The translated pattern joins operation, row and end, giving for example
                // "Subtraction: Minuend, High".
                box->setFieldName(Text(QT_TRANSLATE_NOOP("MatchUpControls", "%1: %2, %3"))
                                      .arg(Text(texts.name), rowName,
                                           index == 0 ? QCoreApplication::translate("MatchUpControls", "Low") : QCoreApplication::translate("MatchUpControls", "High")));
                box->setText(index == 0 ? bounds.Low : bounds.High);
                range[size_t(k)][size_t(row)][size_t(index)] = box;
                grid->addWidget(box, row + 1, index + 1);
            }
        }
        // The low and high columns share the spare width equally, and the label column keeps its
        // width.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        column->addWidget(rangeFrame);

        QCheckBox* basicFacts = named(new QCheckBox(QCoreApplication::translate("MatchUpControls", "Basic Facts"), page), QStringLiteral("chkBasicFacts"), k);
        basicFacts->setToolTip(QCoreApplication::translate("MatchUpControls", "Basic facts only."));
        chkBasicFacts.append(basicFacts);
        column->addWidget(basicFacts);
        // Only the addition and subtraction pages get a limit row, which sets the matching pair of
        // check box and number box.
        if (k == 0)
            column->addLayout(limitRow(page, "chkLimitSums", QT_TRANSLATE_NOOP("MatchUpControls", "Limit Sums:"),
                                       QT_TRANSLATE_NOOP("MatchUpControls", "Limit sums to selected limit."),
                                       "txtSumLimit", QT_TRANSLATE_NOOP("MatchUpControls", "Limit for sums."),
                                       chkLimitSums, txtSumLimit));
        else if (k == 1)
            column->addLayout(limitRow(page, "chkLimitDifferences", QT_TRANSLATE_NOOP("MatchUpControls", "Limit Differences:"),
                                       QT_TRANSLATE_NOOP("MatchUpControls", "Limit differences to selected limit."),
                                       "txtDiffLimit", QT_TRANSLATE_NOOP("MatchUpControls", "Limit for differences."),
                                       chkLimitDifferences, txtDiffLimit));
        column->addStretch();
        // Only page 0 starts enabled, matching the tab that is current after build.
        page->setEnabled(k == 0);
    }
    // Controls on a tab that is not shown must not take the focus.
    QObject::connect(SSTab1, &QTabWidget::currentChanged, SSTab1, [this](int current) {
        // The connection is made with SSTab1 as context, so it ends when the tab widget is
        // destroyed.
        for (int k = 0; k < frTab.size(); ++k)
            frTab[k]->setEnabled(k == current);
    });

    auto* options = new QVBoxLayout(optionsTab);
    options->setContentsMargins(4, 4, 4, 4);
    options->setSpacing(4);
    options->addWidget(optionFrame(QCoreApplication::translate("MatchUpControls", "Matching Options"), QStringLiteral("optAnswers"),
                                   {QCoreApplication::translate("MatchUpControls", "Letters"), QCoreApplication::translate("MatchUpControls", "Connecting Lines"),
                                    QCoreApplication::translate("MatchUpControls", "Letters and Lines")},
                                   {QCoreApplication::translate("MatchUpControls", "Match letters."), QCoreApplication::translate("MatchUpControls", "Connect lines."),
                                    QCoreApplication::translate("MatchUpControls", "Matching letters and connecting lines.")},
                                   optAnswers));
    // The button is found through MatchingStyle, so the caption order follows that enum; Letters
    // and Lines starts checked.
    optAnswers[int(MatchingStyle::LettersAndLines)]->setChecked(true);
    options->addWidget(optionFrame(QCoreApplication::translate("MatchUpControls", "Distribution of Operations"), QStringLiteral("optQuestionMix"),
                                   {QCoreApplication::translate("MatchUpControls", "Random"), QCoreApplication::translate("MatchUpControls", "Grouped")},
                                   {QCoreApplication::translate("MatchUpControls", "Random operation distribution."),
                                    QCoreApplication::translate("MatchUpControls", "Grouped operation distribution.")},
                                   optQuestionMix));
    // Random starts checked, matching index 0 in the mix mapping of the form.
    optQuestionMix[0]->setChecked(true);
    options->addStretch();
}
