#include "worksheets/ui/quickfactsform.h"

#include "settings/globals.h"
#include "worksheets/ui/numberbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

QuickFactsForm::QuickFactsForm(QWidget* parent)
    : WorksheetForm(std::make_unique<QuickFactsDocument>(WorksheetEnvironment()), parent)
{
    setObjectName(QStringLiteral("frmQuickFacts"));
    controls.build(picControlPanel, fraTab[0], fraTab[1]);
    connectHandlers();
}

QuickFactsOptions QuickFactsForm::options() const
{
    QuickFactsOptions o;
    o.Questions = int16_t(controls.txtQuestions->text().toInt());
    for (int i = 0; i < QuickFactOperationCount; ++i)
        o.Operations[size_t(i)] = controls.chkOperations[i]->isChecked();
    for (int v = 0; v <= 20; ++v) {
        o.FirstNum[size_t(v)] = controls.chkFirstNum[v]->isChecked();
        o.SecondNum[size_t(v)] = controls.chkSecondNum[v]->isChecked();
    }
    o.LimitSums = controls.cboLimitSums->currentText();
    o.QuestionsPerRowManual = controls.chkQuestionsPerRow->isChecked();
    o.QuestionsPerRow = controls.txtQuestionsPerRow->text();
    o.AnswerLine = controls.chkAnswerLine->isChecked();
    for (int i = 0; i < controls.optNumbering.size(); ++i)
        if (controls.optNumbering[i]->isChecked())
            o.Numbering = int16_t(i);
    o.Orientation = controls.optOrientation[1]->isChecked() ? QuestionOrientation::Horizontal
                                                            : QuestionOrientation::Vertical;
    o.Mix = controls.optQuestionMix[1]->isChecked() ? QuestionMix::ByRow : QuestionMix::Random;
    return o;
}

namespace {
void checkOne(const QList<QRadioButton*>& options, int index)
{
    if (index >= 0 && index < options.size())
        options[index]->setChecked(true);
}
}  // namespace

void QuickFactsForm::setOptions(const QuickFactsOptions& o)
{
    const bool updating = IsUpdatingControls;
    IsUpdatingControls = true;
    QuickFactsControls& c = controls;
    c.txtQuestions->setText(QString::number(o.Questions));
    for (int i = 0; i < c.chkOperations.size() && i < QuickFactOperationCount; ++i)
        c.chkOperations[i]->setChecked(o.Operations[size_t(i)]);
    for (int v = 0; v <= 20 && v < c.chkFirstNum.size() && v < c.chkSecondNum.size(); ++v) {
        c.chkFirstNum[v]->setChecked(o.FirstNum[size_t(v)]);
        c.chkSecondNum[v]->setChecked(o.SecondNum[size_t(v)]);
    }
    const int limit = c.cboLimitSums->findText(o.LimitSums);
    if (limit >= 0)
        c.cboLimitSums->setCurrentIndex(limit);
    c.chkQuestionsPerRow->setChecked(o.QuestionsPerRowManual);
    c.txtQuestionsPerRow->setText(o.QuestionsPerRow);
    c.txtQuestionsPerRow->setEnabled(o.QuestionsPerRowManual);
    c.chkAnswerLine->setChecked(o.AnswerLine);
    checkOne(c.optNumbering, o.Numbering);
    checkOne(c.optOrientation, int(o.Orientation));
    checkOne(c.optQuestionMix, int(o.Mix));
    IsUpdatingControls = updating;
}

void QuickFactsForm::readOptions()
{
    quickFacts().setOptions(options());
}

void QuickFactsForm::showOptions()
{
    setOptions(quickFacts().options());
}

void QuickFactsForm::connectHandlers()
{
    QuickFactsControls& c = controls;
    for (int i = 0; i < c.chkOperations.size(); ++i) {
        connect(c.chkOperations[i], &QCheckBox::clicked, this, [this, i] {
            if (IsLoading)
                return;
            std::array<bool, QuickFactOperationCount> operations{};
            for (int op = 0; op < QuickFactOperationCount; ++op)
                operations[size_t(op)] = controls.chkOperations[op]->isChecked();
            KeepOneTicked(operations, i);
            controls.chkOperations[i]->setChecked(operations[size_t(i)]);
            Generate();
        });
    }
    for (QList<QPushButton*>* set : {&c.chkFirstNum, &c.chkSecondNum})
        for (int v = 0; v < set->size(); ++v)
            connect((*set)[v], &QPushButton::clicked, this, [this, set, v] { valueClicked(*set, v); });
    connect(c.cmdAllTopNum, &QPushButton::clicked, this, [this] { setRange(controls.chkFirstNum, 1, 10, false); });
    connect(c.cmdAllTopNumC, &QPushButton::clicked, this, [this] { setRange(controls.chkFirstNum, 11, 20, false); });
    connect(c.cmdNoneTopNum, &QPushButton::clicked, this, [this] { setRange(controls.chkFirstNum, 1, 20, true); });
    connect(c.cmdAllBottomNum, &QPushButton::clicked, this, [this] { setRange(controls.chkSecondNum, 1, 10, false); });
    connect(c.cmdAllBottomNumC, &QPushButton::clicked, this, [this] { setRange(controls.chkSecondNum, 11, 20, false); });
    connect(c.cmdNoneBottomNum, &QPushButton::clicked, this, [this] { setRange(controls.chkSecondNum, 1, 20, true); });

    const auto regenerate = [this] {
        if (!IsLoading)
            Generate();
    };
    connect(c.cboLimitSums, qOverload<int>(&QComboBox::activated), this, regenerate);
    for (QRadioButton* option : c.optQuestionMix)
        connect(option, &QRadioButton::clicked, this, regenerate);
    for (QRadioButton* option : c.optOrientation)
        connect(option, &QRadioButton::clicked, this, regenerate);
    connect(c.chkQuestionsPerRow, &QCheckBox::clicked, this, [this, regenerate](bool ticked) {
        controls.txtQuestionsPerRow->setEnabled(ticked);
        regenerate();
    });
    connect(c.chkAnswerLine, &QCheckBox::clicked, this, [this] {
        if (IsLoading)
            return;
        prepareDocument();
        quickFacts().ShowAnswerLines();
    });
    for (int i = 0; i < c.optNumbering.size(); ++i) {
        connect(c.optNumbering[i], &QRadioButton::clicked, this, [this, i] {
            if (IsLoading || IsUpdatingControls)
                return;
            prepareDocument();
            quickFacts().SetNumbering(int16_t(i));
            showOptions();
        });
    }
}

namespace {
NumberSet readSet(const QList<QPushButton*>& boxes)
{
    NumberSet set{};
    for (int v = 0; v < boxes.size() && v < int(set.size()); ++v)
        set[size_t(v)] = boxes[v]->isChecked();
    return set;
}
void showSet(const QList<QPushButton*>& boxes, const NumberSet& set)
{
    for (int v = 0; v < boxes.size() && v < int(set.size()); ++v)
        boxes[v]->setChecked(set[size_t(v)]);
}
}  // namespace

void QuickFactsForm::valueClicked(QList<QPushButton*>& set, int index)
{
    if (IsLoading || mblnSettingNumbers)
        return;
    NumberSet values = readSet(set);
    KeepOneTicked(values, index);
    showSet(set, values);
    Generate();
}

void QuickFactsForm::setRange(QList<QPushButton*>& set, int first, int last, bool clear)
{
    // These buttons act also while the window loads.
    mblnSettingNumbers = true;
    NumberSet values = readSet(set);
    if (clear)
        ClearNumbers(values);
    else
        TickNumberRange(values, first, last);
    showSet(set, values);
    if (!clear)
        mblnSettingNumbers = false;
    Generate();
    mblnSettingNumbers = false;
}

void QuickFactsForm::fillPanelLists()
{
    LoadLimitSums(controls.cboLimitSums);
}

void QuickFactsForm::placeTypeControls()
{
    const double k = pixelsPerPoint();
    controls.txtQuestions->setGeometry(int(14.25 * k), int(5.25 * k), int(20.25 * k), int(14.25 * k) + 4);
    QFont regular = controls.txtQuestions->font();
    regular.setBold(false);
    controls.txtQuestions->setFont(regular);
    controls.txtQuestions->setToolTip(QStringLiteral("Number of Questions"));
}
