/*
 * Builds the Tables window on the shared number-table frame. The Settings tab holds one column: a
 * radio group choosing the table kind, the two scramble buttons and the shared hide and show
 * buttons. Choosing a kind sets it on the document and generates, except while loading;
 * showOptions reflects the document's kind back onto the radios. The false passed to
 * NumberTableForm keeps the hide and show buttons idle while the window loads.
 */
#include "worksheets/ui/tablesform.h"

#include "settings/globals.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct OptionText {
    const char* caption;
    const char* tip;
};

// One caption and tooltip per table kind, indexed by TableKind; the array's declared size ties it
// to TableKindCount.
const OptionText TableTexts[TableKindCount] = {
    {QT_TRANSLATE_NOOP("TablesForm", "Multiplication 10 x 10"),
     QT_TRANSLATE_NOOP("TablesForm", "Generates a 10 x 10 multiplication table.")},
    {QT_TRANSLATE_NOOP("TablesForm", "Multiplication 12 x 12"),
     QT_TRANSLATE_NOOP("TablesForm", "Generates a 12 x 12 multiplication table.")},
    {QT_TRANSLATE_NOOP("TablesForm", "Addition 10 x 10"),
     QT_TRANSLATE_NOOP("TablesForm", "Generates a 10 x 10 addition table.")},
};

}  // namespace

TablesForm::TablesForm(QWidget* parent)
    : NumberTableForm(std::make_unique<TablesDocument>(WorksheetEnvironment()), false, parent)
{
    setObjectName(QStringLiteral("frmTables"));
    auto* column = new QVBoxLayout(fraTab[0]);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    fraTables = new QGroupBox(tr("Tables"), fraTab[0]);
    fraTables->setObjectName(QStringLiteral("fraTables"));
    auto* kinds = new QVBoxLayout(fraTables);
    kinds->setContentsMargins(6, 2, 6, 4);
    kinds->setSpacing(0);
    for (int i = 0; i < TableKindCount; ++i) {
        auto* option = new QRadioButton(tr(TableTexts[i].caption), fraTables);
        option->setObjectName(QStringLiteral("optTable"));
        // Every option has the object name optTable and is told apart by this index, which is also
        // the TableKind it selects.
        option->setProperty("index", i);
        option->setToolTip(tr(TableTexts[i].tip));
        kinds->addWidget(option);
        optTable.append(option);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            tables().SetKind(TableKind(i));
            if (!IsLoading)
                Generate();
        });
    }
    // The first kind starts selected; showOptions later shows the document's kind.
    optTable[0]->setChecked(true);
    column->addWidget(fraTables);

    // Columns first, as the panel shows them.
    cmdScramble = {TableButton(fraTab[0], QT_TRANSLATE_NOOP("NumberTableButtons", "Scramble Rows"), "cmdScramble",
                               QT_TRANSLATE_NOOP("NumberTableButtons", "Scrambles the table rows."), 0),
                   TableButton(fraTab[0], QT_TRANSLATE_NOOP("NumberTableButtons", "Scramble Columns"), "cmdScramble",
                               QT_TRANSLATE_NOOP("NumberTableButtons", "Scrambles the table columns."), 1)};
    column->addWidget(cmdScramble[1]);
    column->addWidget(cmdScramble[0]);
    // Scrambling acts even while loading and does not call Generate.
    connect(cmdScramble[0], &QPushButton::clicked, this, [this] { tables().ScrambleRows(); });
    connect(cmdScramble[1], &QPushButton::clicked, this, [this] { tables().ScrambleColumns(); });
    column->addSpacing(6);
    addButtons(column);
    column->addStretch();
}

void TablesForm::showOptions()
{
    const int i = int(tables().options().Kind);
    // A kind outside the radio list leaves the current selection as it is.
    if (i >= 0 && i < optTable.size())
        optTable[i]->setChecked(true);
}
