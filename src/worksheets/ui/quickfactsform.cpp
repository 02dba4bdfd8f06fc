/*
 * Runs the Quick Facts window. The constructor builds the option controls on the panel and both
 * tabs, then connects them. showOptions copies the document's options back into the controls. Each
 * handler turns a user change into a setter call on the document, usually followed by a new
 * worksheet. Handlers differ during loading: the value boxes and operation checks are ignored
 * while IsLoading; the range and Clear buttons always generate; the list and radio options set
 * their option but leave generating to the load.
 */
#include "worksheets/ui/quickfactsform.h"
#include "worksheets/ui/formcontrols.h"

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
    // The controls must exist before connectHandlers, which walks their lists to connect each box.
    controls.build(picControlPanel, fraTab[0], fraTab[1]);
    connectHandlers();
}

namespace {
void showSet(const QList<QPushButton*>& boxes, const NumberSet& set)
{
    // Only indexes present in both the button list and the set are shown; with 21 boxes and a set
    // of 11 values, boxes 11 to 20 keep the state they had.
    for (int v = 0; v < boxes.size() && v < int(set.size()); ++v)
        boxes[v]->setChecked(set[size_t(v)]);
}

}  // namespace

void QuickFactsForm::showOptions()
{
    const QuickFactsOptions& o = quickFacts().options();
    QuickFactsControls& c = controls;
    // Compared as numbers, so text such as "020", which already means 20, is left as the user
    // typed it.
    if (c.txtQuestions->text().toInt() != o.Questions)
        c.txtQuestions->setText(QString::number(o.Questions));
    for (int i = 0; i < c.chkOperations.size() && i < QuickFactOperationCount; ++i)
        c.chkOperations[i]->setChecked(o.Operations[size_t(i)]);
    showSet(c.chkFirstNum, o.FirstNum);
    showSet(c.chkSecondNum, o.SecondNum);
    // findData matches the stored entry, not the translated caption; an entry the list lacks gives
    // -1 and leaves the current choice shown.
    const int limit = c.cboLimitSums->findData(o.LimitSums);
    if (limit >= 0)
        c.cboLimitSums->setCurrentIndex(limit);
    c.chkQuestionsPerRow->setChecked(o.QuestionsPerRowManual);
    showText(c.txtQuestionsPerRow, o.QuestionsPerRow);
    // The per-row box is editable only while the manual option is ticked.
    c.txtQuestionsPerRow->setEnabled(o.QuestionsPerRowManual);
    c.chkAnswerLine->setChecked(o.AnswerLine);
    checkOne(c.optNumbering, o.Numbering);
    checkOne(c.optOrientation, int(o.Orientation));
    checkOne(c.optQuestionMix, int(o.Mix));
}

void QuickFactsForm::regenerate()
{
    if (!IsLoading)
        Generate();
}

void QuickFactsForm::connectHandlers()
{
    QuickFactsControls& c = controls;
    // Boxes the user types in set their option as they change; the next
    // command uses it.
    connect(c.txtQuestions, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Text that does not parse, such as an empty box in the middle of an edit, sets nothing,
        // so the option keeps its last number.
        bool ok = false;
        const int questions = text.trimmed().toInt(&ok);
        if (ok)
            quickFacts().SetQuestions(questions);
    });
    connect(c.txtQuestionsPerRow, &QLineEdit::textChanged, this, [this](const QString& text) {
        quickFacts().SetQuestionsPerRow(controls.chkQuestionsPerRow->isChecked(), text);
    });
    for (int i = 0; i < c.chkOperations.size(); ++i) {
        // clicked, unlike toggled, fires only on a user click, so the setChecked calls in
        // showOptions do not come back through here.
        connect(c.chkOperations[i], &QCheckBox::clicked, this, [this, i](bool ticked) {
            if (IsLoading)
                return;
            quickFacts().SetOperation(QuickFactOperation(i), ticked);
            Generate();
        });
    }
    for (bool first : {true, false}) {
        // One loop connects both value sets; first tells the document which set a box belongs to,
        // and v is the box's value, 0 to 20.
        const QList<QPushButton*>& set = first ? c.chkFirstNum : c.chkSecondNum;
        for (int v = 0; v < set.size(); ++v)
            connect(set[v], &QPushButton::clicked, this, [this, first, v](bool ticked) {
                if (IsLoading)
                    return;
                quickFacts().SetNumber(first, v, ticked);
                Generate();
            });
    }
    // These buttons act also while the window loads.
    const auto range = [this](bool first, int low, int high) {
        return [this, first, low, high] {
            quickFacts().TickNumbers(first, low, high);
            Generate();
        };
    };
    const auto clear = [this](bool first) {
        return [this, first] {
            quickFacts().ClearNumbers(first);
            Generate();
        };
    };
    connect(c.cmdAllTopNum, &QPushButton::clicked, this, range(true, 1, 10));
    connect(c.cmdAllTopNumC, &QPushButton::clicked, this, range(true, 11, 20));
    connect(c.cmdNoneTopNum, &QPushButton::clicked, this, clear(true));
    connect(c.cmdAllBottomNum, &QPushButton::clicked, this, range(false, 1, 10));
    connect(c.cmdAllBottomNumC, &QPushButton::clicked, this, range(false, 11, 20));
    connect(c.cmdNoneBottomNum, &QPushButton::clicked, this, clear(false));

    // activated, not currentIndexChanged, so the setCurrentIndex calls in showOptions and
    // LoadLimitSums do not set the option again.
    connect(c.cboLimitSums, qOverload<int>(&QComboBox::activated), this, [this] {
        quickFacts().SetLimitSums(controls.cboLimitSums->currentData().toString());
        regenerate();
    });
    for (int i = 0; i < c.optQuestionMix.size(); ++i)
        connect(c.optQuestionMix[i], &QRadioButton::clicked, this, [this, i] {
            // The button's position is cast to QuestionMix, so the order of optQuestionMix must
            // match that enum; the same holds for optOrientation below.
            quickFacts().SetMix(QuestionMix(i));
            regenerate();
        });
    for (int i = 0; i < c.optOrientation.size(); ++i)
        connect(c.optOrientation[i], &QRadioButton::clicked, this, [this, i] {
            quickFacts().SetOrientation(QuestionOrientation(i));
            regenerate();
        });
    connect(c.chkQuestionsPerRow, &QCheckBox::clicked, this, [this](bool ticked) {
        quickFacts().SetQuestionsPerRow(ticked, controls.txtQuestionsPerRow->text());
        regenerate();
    });
    connect(c.chkAnswerLine, &QCheckBox::clicked, this, [this](bool ticked) {
        if (IsLoading)
            return;
        // The answer line and numbering first take the current preferences, then set the option,
        // without making a new worksheet.
        usePreferences();
        quickFacts().SetAnswerLine(ticked);
    });
    for (int i = 0; i < c.optNumbering.size(); ++i) {
        connect(c.optNumbering[i], &QRadioButton::clicked, this, [this, i] {
            if (IsLoading)
                return;
            usePreferences();
            quickFacts().SetNumbering(int16_t(i));
        });
    }
}

void QuickFactsForm::fillPanelLists()
{
    LoadLimitSums(controls.cboLimitSums);
}

void QuickFactsForm::placeTypeControls()
{
    // Converts points to pixels; at 144 dpi k is 2, so the box sits at 28, 10 and is 40 pixels
    // wide and int(28.5) + 4 = 32 tall.
    const double k = pixelsPerPoint();
    controls.txtQuestions->setGeometry(int(14.25 * k), int(5.25 * k), int(20.25 * k), int(14.25 * k) + 4);
    // Clears any bold the box's font carries.
    QFont regular = controls.txtQuestions->font();
    regular.setBold(false);
    controls.txtQuestions->setFont(regular);
    controls.txtQuestions->setToolTip(tr("Number of Questions"));
}
