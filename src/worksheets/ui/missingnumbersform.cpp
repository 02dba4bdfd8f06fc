/*
 * Builds the Missing Numbers window's controls on its two tabs and the question count box, shows
 * the document's options in them and writes each change back to the document. The constructor
 * gives the form a new MissingNumbersDocument, then builds the controls before connecting
 * handlers, because the handler loops connect only the buttons and boxes that build has already
 * put into the lists. showOptions copies the options into the controls, rewriting a box only when
 * its text reads as a different value. Typed boxes set their option without generating, ticked
 * boxes and blank choices generate through regenerate, and the style and numbering buttons only
 * set theirs.
 */
#include "worksheets/ui/missingnumbersform.h"
#include "worksheets/ui/formcontrols.h"

#include "settings/globals.h"
#include "worksheets/ui/numberbox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

MissingNumbersForm::MissingNumbersForm(QWidget* parent)
    : WorksheetForm(std::make_unique<MissingNumbersDocument>(WorksheetEnvironment()), parent)
{
    setObjectName(QStringLiteral("frmMissingNumbers"));
    build();
    // Must come after build: the loops in connectHandlers run over chkOperations, optBlank,
    // txtShare and the rest, which would still be empty before it.
    connectHandlers();
}

namespace {

// Appends each button to buttons in caption order, so a button's index in the list is the value
// its handler passes on; for example optBlank[3], "Mixed", becomes BlankPlace(3).
QGroupBox* radioGroup(const QString& title, const QStringList& captions, const char* name,
                      QList<QRadioButton*>& buttons)
{
    auto* frame = new QGroupBox(title);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(3, 3, 3, 3);
    for (int i = 0; i < captions.size(); ++i) {
        buttons << named(new QRadioButton(captions[i], frame), name, i);
        layout->addWidget(buttons.last());
    }
    return frame;
}

} // namespace

void MissingNumbersForm::build()
{
    // Parented to the control panel rather than put in a layout; placeTypeControls gives it its
    // geometry.
    txtQuestions = named(new NumberBox(picControlPanel), "txtQuestions");
    txtQuestions->setAccessibleName(tr("Number of Questions"));

    auto* settings = new QVBoxLayout(fraTab[0]);
    settings->setContentsMargins(3, 3, 3, 3);
    auto* operations = new QGroupBox(tr("Operations"));
    auto* operationRow = new QHBoxLayout(operations);
    // The order here is the order of QuickFactOperation(i) in the handlers and of o.Operations[i]
    // in showOptions.
    const QStringList signs = {QStringLiteral("+"), QStringLiteral("\u2212"), QStringLiteral("\u00d7"),
                               QStringLiteral("\u00f7")};
    for (int i = 0; i < signs.size(); ++i) {
        chkOperations << named(new QCheckBox(signs[i], operations), "chkOperations", i);
        operationRow->addWidget(chkOperations.last());
    }
    settings->addWidget(operations);

    auto* numbers = new QFormLayout;
    txtFirstValues = named(new QLineEdit, "txtFirstValues");
    txtSecondValues = named(new QLineEdit, "txtSecondValues");
    auto* sumLimit = named(new NumberBox, "txtSumLimit");
    // Because a blank is allowed, FirstBoxWithoutNumber never stops on an empty limit box.
    sumLimit->setBlankAllowed(true);   // no limit
    txtSumLimit = sumLimit;
    // Numbers and ranges only, however they come in.
    for (QLineEdit* list : {txtFirstValues, txtSecondValues})
        list->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,\\- ]*")), list));
    // The validator only keeps out characters other than digits, commas, hyphens and blanks;
    // whether the list is well formed is decided by MissingNumbersValuesFrom in the handlers.
    const QString valuesTip = tr("Numbers and ranges, 0 to 1000: 1-10 or 0,2,5-9 or 10-99");
    txtFirstValues->setToolTip(valuesTip);
    txtSecondValues->setToolTip(valuesTip);
    txtSumLimit->setToolTip(tr("Keep every sum at or below this number; empty for no limit"));
    numbers->addRow(tr("First Numbers:"), txtFirstValues);
    numbers->addRow(tr("Second Numbers:"), txtSecondValues);
    numbers->addRow(tr("Limit Sums:"), txtSumLimit);
    settings->addLayout(numbers);

    settings->addWidget(radioGroup(tr("Blank"),
                                   {tr("Answer"), tr("First number"),
                                    tr("Second number"), tr("Mixed")},
                                   "optBlank", optBlank));
    auto* sharesLabel = new QLabel(tr("Mixed shares (answer, first, second):"));
    sharesLabel->setWordWrap(true);  // longer than the panel in German
    settings->addWidget(sharesLabel);
    auto* shares = new QHBoxLayout;
    // Three boxes for answer, first and second, the same order as BlankPlace(i) in their handlers;
    // Mixed has no share box of its own.
    for (int i = 0; i < 3; ++i) {
        txtShare << named(new NumberBox, "txtShare", i);
        txtShare.last()->setMaximumWidth(40);
        shares->addWidget(txtShare.last());
    }
    txtShare[0]->setToolTip(tr("Share of blank answers on a mixed sheet"));
    // QT_TR_NOOP only marks the names for translation; tr translates them when the accessible
    // names are set.
    const char* shareNames[] = {QT_TR_NOOP("Share of blank answers"), QT_TR_NOOP("Share of blank first numbers"),
                                QT_TR_NOOP("Share of blank second numbers")};
    for (int i = 0; i < 3; ++i)
        txtShare[i]->setAccessibleName(tr(shareNames[i]));
    txtShare[1]->setToolTip(tr("Share of blank first numbers on a mixed sheet"));
    txtShare[2]->setToolTip(tr("Share of blank second numbers on a mixed sheet"));
    settings->addLayout(shares);
    chkFactFamilies = named(new QCheckBox(tr("Fact families")), "chkFactFamilies");
    settings->addWidget(chkFactFamilies);
    settings->addStretch();

    // The Options tab holds choices that are set without generating new questions.
    auto* options = new QVBoxLayout(fraTab[1]);
    options->setContentsMargins(3, 3, 3, 3);
    options->addWidget(radioGroup(tr("Blank Style"), {tr("Box"), tr("Line")},
                                  "optBlankStyle", optBlankStyle));
    options->addWidget(radioGroup(tr("Numbering"),
                                  {tr("None"), tr("By Row"), tr("By Column")},
                                  "optNumbering", optNumbering));
    options->addStretch();
}

void MissingNumbersForm::showOptions()
{
    const MissingNumbersOptions& o = missingNumbers().options();
    // Comparing values rather than text leaves a box such as "07" alone while the options hold 7,
    // so the user's typing and cursor are not disturbed.
    if (txtQuestions->text().toInt() != o.Questions)
        txtQuestions->setText(QString::number(o.Questions));
    for (int i = 0; i < chkOperations.size(); ++i)
        chkOperations[i]->setChecked(o.Operations[size_t(i)]);
    QList<int> shown;
    // Text that does not parse, or parses to another list, is replaced by the options' list; a
    // text that gives the same list keeps the user's own spelling.
    if (!MissingNumbersValuesFrom(txtFirstValues->text(), &shown) || shown != o.FirstValues)
        showText(txtFirstValues, MissingNumbersValuesText(o.FirstValues));
    if (!MissingNumbersValuesFrom(txtSecondValues->text(), &shown) || shown != o.SecondValues)
        showText(txtSecondValues, MissingNumbersValuesText(o.SecondValues));
    // A limit of 0 shows as an empty box; an empty box reads as 0, so it is not rewritten.
    if (txtSumLimit->text().toInt() != o.SumLimit)
        showText(txtSumLimit, o.SumLimit > 0 ? QString::number(o.SumLimit) : QString());
    checkOne(optBlank, int(o.Blank));
    for (int i = 0; i < txtShare.size(); ++i) {
        if (txtShare[i]->text().toInt() != o.Shares[size_t(i)])
            txtShare[i]->setText(QString::number(o.Shares[size_t(i)]));
        // The share boxes take input only when the blank is Mixed.
        txtShare[i]->setEnabled(o.Blank == BlankPlace::Mixed);
    }
    chkFactFamilies->setChecked(o.FactFamilies);
    checkOne(optBlankStyle, int(o.Style));
    checkOne(optNumbering, o.Numbering);
}

void MissingNumbersForm::regenerate()
{
    // No generation while the controls are being filled from loaded options.
    if (!IsLoading)
        Generate();
}

void MissingNumbersForm::connectHandlers()
{
    // Typed boxes set their option as they change; the next command uses it.
    connect(txtQuestions, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Text that is not a whole number, such as an empty box mid-edit, leaves the option as it
        // was.
        bool ok = false;
        const int questions = text.trimmed().toInt(&ok);
        if (ok)
            missingNumbers().SetQuestions(questions);
    });
    // One loop for both value boxes; first chooses the box and which list SetValues sets.
    for (bool first : {true, false})
        connect(first ? txtFirstValues : txtSecondValues, &QLineEdit::textChanged, this,
                [this, first](const QString& text) {
                    QList<int> values;
                    if (MissingNumbersValuesFrom(text, &values))
                        missingNumbers().SetValues(first, values);
                });
    connect(txtSumLimit, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        const int limit = text.trimmed().toInt(&ok);
        // An empty box sets 0, meaning no limit; "25" sets 25; any other text leaves the limit
        // unchanged.
        if (ok || text.trimmed().isEmpty())
            missingNumbers().SetSumLimit(ok ? limit : 0);
    });
    for (int i = 0; i < txtShare.size(); ++i)
        connect(txtShare[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            bool ok = false;
            const int share = text.trimmed().toInt(&ok);
            if (ok)
                missingNumbers().SetShare(BlankPlace(i), share);
        });
    for (int i = 0; i < chkOperations.size(); ++i)
        connect(chkOperations[i], &QCheckBox::clicked, this, [this, i](bool ticked) {
            missingNumbers().SetOperation(QuickFactOperation(i), ticked);
            regenerate();
        });
    for (int i = 0; i < optBlank.size(); ++i)
        connect(optBlank[i], &QRadioButton::clicked, this, [this, i] {
            missingNumbers().SetBlank(BlankPlace(i));
            regenerate();
        });
    connect(chkFactFamilies, &QCheckBox::clicked, this, [this](bool ticked) {
        missingNumbers().SetFactFamilies(ticked);
        regenerate();
    });
    for (int i = 0; i < optBlankStyle.size(); ++i)
        connect(optBlankStyle[i], &QRadioButton::clicked, this, [this, i] {
            // These handlers check IsLoading themselves because they do not go through regenerate.
            if (!IsLoading)
                missingNumbers().SetBlankStyle(BlankStyle(i));
        });
    for (int i = 0; i < optNumbering.size(); ++i)
        connect(optNumbering[i], &QRadioButton::clicked, this, [this, i] {
            if (!IsLoading)
                missingNumbers().SetNumbering(int16_t(i));
        });
}

void MissingNumbersForm::placeTypeControls()
{
    // The sizes are in points, scaled to pixels, with 4 pixels added to the height; at k = 4/3 the
    // box is at 19, 7 with width 27 and height 19 + 4 = 23.
    const double k = pixelsPerPoint();
    txtQuestions->setGeometry(int(14.25 * k), int(5.25 * k), int(20.25 * k), int(14.25 * k) + 4);
    txtQuestions->setToolTip(tr("Number of Questions"));
}
