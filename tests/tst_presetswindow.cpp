// Presets in the window: the Preset list above every worksheet window's
// page applies options only and makes new questions, Save Options as
// Preset keeps a window's options under a name, Manage Presets renames,
// deletes, exports and imports, and the Worksheet Explorer shows the
// presets under each type so that two clicks make a sheet.

#include "app/mainwindow.h"
#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "page/pageelement.h"
#include "presets/builtinpresets.h"
#include "presets/presetfile.h"
#include "presets/presetstore.h"
#include "presets/ui/managepresetsdialog.h"
#include "presets/ui/presetbar.h"
#include "presets/ui/presetcommands.h"
#include "settings/random.h"
#include "support/mainwindowfixture.h"
#include "worksheets/ui/worksheetform.h"
#include "worksheets/worksheettypes.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QQueue>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The answers Save and Rename get, in turn; nothing once they run out
// (Cancel).
QQueue<QString> NameAnswers;
// Holds the title of every name prompt ScriptedName receives, so a test can count how many times
// the teacher was asked.
QStringList NameQuestions;

// Stands in for the name prompt once init assigns it to AskPresetName; only the title is used, and
// an empty NameAnswers returns nullopt, which callers treat as Cancel.
std::optional<QString> ScriptedName(QWidget*, const QString& title, const QString&, const QString&)
{
    NameQuestions << title;
    if (NameAnswers.isEmpty())
        return std::nullopt;
    return NameAnswers.dequeue();
}

// Returns the first item whose text matches exactly, or -1, so tests check presence with >= 0 and
// absence with -1 or < 0.
int ItemOf(QComboBox* combo, const QString& text)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text)
            return i;
    return -1;
}

}  // namespace

// QtTest runs init before and cleanup after each private slot, so every test starts with a fresh
// fixture, a reseeded generator and empty answer queues.
class TestPresetsWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyWindowListsItsTypesPresets();
    void choosingAPresetSetsOptionsAndMakesQuestions();
    void saveOptionsAsPreset();
    void aRefusedPresetFileLeavesTheWindowAlone();
    void managePresets();
    void explorerMakesASheetInTwoClicks();

private:
    WorksheetForm* open(const QString& key);
    QComboBox* presetList(WorksheetForm* form) const;
    void choose(WorksheetForm* form, const QString& item);
    void clickNode(QTreeWidgetItem* item);

    std::unique_ptr<MainWindowFixture> m_app;
};

// Replacing the prompt and clearing both queues here keeps answers left over from an earlier test
// from leaking into the next one.
void TestPresetsWindow::init()
{
    m_app = std::make_unique<MainWindowFixture>();
    SeedRandom(27);
    RegisterWorksheetWindows();
    AskPresetName = ScriptedName;
    NameAnswers.clear();
    NameQuestions.clear();
    // A false return from start fails the current test before its slot runs.
    QVERIFY(m_app->start());
}

void TestPresetsWindow::cleanup()
{
    m_app.reset();
}

// Returns null when the active worksheet is not a WorksheetForm, so callers that need a form check
// it with QVERIFY.
WorksheetForm* TestPresetsWindow::open(const QString& key)
{
    LoadNewWorksheet(key);
    return qobject_cast<WorksheetForm*>(m_app->currentWorksheet());
}

QComboBox* TestPresetsWindow::presetList(WorksheetForm* form) const
{
    // Finds the list by its object name; a null form gives a null list rather than a crash.
    return form ? form->findChild<QComboBox*>(QStringLiteral("cboPresets")) : nullptr;
}

// QVERIFY here returns only from this helper, so after a failed lookup the calling test goes on.
void TestPresetsWindow::choose(WorksheetForm* form, const QString& item)
{
    QComboBox* combo = presetList(form);
    QVERIFY(combo);
    const int index = ItemOf(combo, item);
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand to act as a real pick.
    emit combo->activated(index);
}

// Clicking through the viewport sends the event through the tree's own mouse handling rather than
// calling slots directly.
void TestPresetsWindow::clickNode(QTreeWidgetItem* item)
{
    QVERIFY(item);
    QTreeWidget* tree = m_app->window->explorer()->tree();
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    // An invalid rectangle means the item cannot be shown, for example under a collapsed parent.
    QVERIFY2(rect.isValid(), "node is not visible");
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

void TestPresetsWindow::everyWindowListsItsTypesPresets()
{
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        WorksheetForm* form = open(type.key);
        QVERIFY2(form, qPrintable(type.key));
        QComboBox* combo = presetList(form);
        QVERIFY2(combo && combo->isVisible(), qPrintable(type.key));
        // A new window shows no preset as chosen.
        QCOMPARE(combo->currentIndex(), -1);
        QStringList listed;
        // Items with empty text are left out of the comparison.
        for (int i = 0; i < combo->count(); ++i)
            if (!combo->itemText(i).isEmpty())
                listed << combo->itemText(i);
        // Expected order: this type's built-in presets as BuiltInPresets lists them, then the two
        // command items last.
        QStringList wanted;
        for (const Preset& preset : BuiltInPresets())
            if (preset.typeKey == type.key)
                wanted << preset.name;
        wanted << "Save Options as Preset..." << "Manage Presets...";
        QCOMPARE(listed, wanted);
    }
}

void TestPresetsWindow::choosingAPresetSetsOptionsAndMakesQuestions()
{
    WorksheetForm* form = open(QStringLiteral("QuickFacts"));
    // The teacher's look, which a preset leaves alone.
    form->WS.Font().strName = QStringLiteral("Liberation Serif");
    // Paper size and the header label's caption are recorded now and checked again after the
    // preset is applied.
    const int16_t paper = form->WS.Page().intPaperSize;
    // A window without the lblHdrFtr label records an empty title, and the later caption check is
    // skipped.
    const QString title = form->page().Find(QStringLiteral("lblHdrFtr"), 0)
                              ? form->page().Find(QStringLiteral("lblHdrFtr"), 0)->Caption
                              : QString();
    choose(form, QStringLiteral("Subtraction within 20"));
    QCOMPARE(presetList(form)->currentText(), QStringLiteral("Subtraction within 20"));
    QCOMPARE(form->document().OptionsMap().value("operations").toStringList(), QStringList{"subtraction"});
    const QuestionTable rows = form->document().QuestionRows();
    QVERIFY(!rows.Rows.isEmpty());
    // Every question must contain an en dash (U+2013), the subtraction sign these rows use.
    for (const QuestionRow& row : rows.Rows)
        QVERIFY2(row.Question.contains(QStringLiteral("\u2013")), qPrintable(row.Question));
    QCOMPARE(form->WS.Font().strName, QStringLiteral("Liberation Serif"));
    QCOMPARE(form->WS.Page().intPaperSize, paper);
    if (const PageElement* label = form->page().Find(QStringLiteral("lblHdrFtr"), 0))
        QCOMPARE(label->Caption, title);

    // Choosing it again makes new questions.
    QStringList before;
    // Uses the rows captured after the first pick, so the comparison is between two separate
    // generations.
    for (const QuestionRow& row : rows.Rows)
        before << row.Question;
    choose(form, QStringLiteral("Subtraction within 20"));
    QStringList after;
    for (const QuestionRow& row : form->document().QuestionRows().Rows)
        after << row.Question;
    QVERIFY(after != before);
}

void TestPresetsWindow::saveOptionsAsPreset()
{
    WorksheetForm* form = open(QStringLiteral("QuickFacts"));
    // An empty returned string means the options were accepted.
    QCOMPARE(form->document().SetOptionsMap({{"questions", 24}, {"operations", QStringList{"addition", "division"}}}),
             QString());
    const QVariantMap mine = form->document().OptionsMap();

    // A built-in name is refused, and the teacher asked again.
    NameAnswers << QStringLiteral("Count by 5s") << QStringLiteral("Week 3 mix");
    // The first queued answer collides with a built-in name, so a second prompt takes "Week 3
    // mix"; two titles are recorded.
    choose(form, QStringLiteral("Save Options as Preset..."));
    QCOMPARE(NameQuestions.size(), 2);
    QVERIFY(m_app->dialogs->lastText().contains(QLatin1String("built-in")));
    QCOMPARE(presetList(form)->currentText(), QStringLiteral("Week 3 mix"));
    // Each PresetStore() temporary reads the saved presets afresh, so the check sees what was
    // written, not a cached list.
    const std::optional<Preset> saved = PresetStore().find(QStringLiteral("Week 3 mix"));
    QVERIFY(saved && !saved->builtIn());

    // Every window of the type lists it; another type's does not.
    WorksheetForm* second = open(QStringLiteral("QuickFacts"));
    QVERIFY(ItemOf(presetList(second), QStringLiteral("Week 3 mix")) >= 0);
    // Opening a HundredTable window also makes it the active one, which does not affect the later
    // calls that pass second directly.
    QVERIFY(ItemOf(presetList(open(QStringLiteral("HundredTable"))), QStringLiteral("Week 3 mix")) < 0);

    // Applied in the other window: the same options.
    choose(second, QStringLiteral("Week 3 mix"));
    QCOMPARE(second->document().OptionsMap(), mine);

    // Saved again under its name: asked first; No asks for another name,
    // and Cancel there keeps everything.
    m_app->dialogs->messageAnswers << MsgResult::No;
    // Trace: "week 3 MIX" matches the saved name regardless of case, the Replace question gets No,
    // the name is asked again, the queue is empty so that prompt cancels, and the store still
    // holds one preset.
    NameAnswers << QStringLiteral("week 3 MIX");
    choose(second, QStringLiteral("Save Options as Preset..."));
    QVERIFY(m_app->dialogs->lastText().contains(QLatin1String("Replace")));
    QCOMPARE(PresetStore().saved().size(), 1);

    // The Tools menu does the same for the active window.
    NameAnswers << QStringLiteral("Week 4");
    // The queued "Week 4" answers the prompt the menu action raises for the active window.
    m_app->window->action(QStringLiteral("mnuSaveOptionsAsPreset"))->trigger();
    QVERIFY(PresetStore().find(QStringLiteral("Week 4")));
}

void TestPresetsWindow::aRefusedPresetFileLeavesTheWindowAlone()
{
    WorksheetForm* form = open(QStringLiteral("QuickFacts"));
    PresetStore store;
    QString error;
    // Saving through a separate store object writes the preset file, so the window's list already
    // holds "Mine" before the file is overwritten.
    QVERIFY(store.save(PresetOfDocument(form->document(), QStringLiteral("Mine")), &error));
    // The file is damaged after the list was filled.
    const QVariantMap before = form->document().OptionsMap();
    const QuestionTable rows = form->document().QuestionRows();
    const std::optional<Preset> mine = store.find(QStringLiteral("Mine"));
    QFile file(mine->file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The options on disk now carry questions as the string "0", which the window is expected to
    // refuse.
    file.write(R"({"format": 1, "type": "QuickFacts", "name": "Mine", "options": {"questions": "0"}})");
    file.close();

    // The in-memory copy gets the same bad value as the file, so applying it goes through the same
    // failure.
    Preset tampered = *mine;
    tampered.options.insert(QStringLiteral("questions"), QStringLiteral("0"));
    // The refusal must name the preset and leave both the options and the number of question rows
    // unchanged.
    QVERIFY(!ApplyPresetToForm(*form, tampered));
    QVERIFY(m_app->dialogs->lastText().contains(QLatin1String("Mine")));
    QCOMPARE(form->document().OptionsMap(), before);
    QCOMPARE(form->document().QuestionRows().Rows.size(), rows.Rows.size());

    // The list no longer offers it, and Manage Presets names the file.
    presetList(form)->showPopup();
    presetList(form)->hidePopup();
    QCOMPARE(ItemOf(presetList(form), QStringLiteral("Mine")), -1);
    // Building the dialog alone is expected to report the damaged file by its file name.
    ManagePresetsDialog dialog;
    QVERIFY(m_app->dialogs->lastText().contains(QFileInfo(mine->file).fileName()));
}

void TestPresetsWindow::managePresets()
{
    WorksheetForm* form = open(QStringLiteral("MissingNumbers"));
    PresetStore store;
    QString error;
    QVERIFY(store.save(PresetOfDocument(form->document(), QStringLiteral("Mine")), &error));

    ManagePresetsDialog dialog;
    const auto button = [&dialog](const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); };
    // One row per built-in preset plus the single saved one.
    QCOMPARE(dialog.list()->topLevelItemCount(), BuiltInPresets().size() + 1);
    // Built-in presets are exported only.
    QVERIFY(dialog.select(QStringLiteral("Count by 2s")));
    QVERIFY(!button("cmdRename")->isEnabled());
    QVERIFY(!button("cmdDelete")->isEnabled());
    QVERIFY(button("cmdExport")->isEnabled());

    QVERIFY(dialog.select(QStringLiteral("Mine")));
    NameAnswers << QStringLiteral("Missing numbers, week 2");
    button("cmdRename")->click();
    QVERIFY(PresetStore().find(QStringLiteral("Missing numbers, week 2")));
    QVERIFY(!PresetStore().find(QStringLiteral("Mine")));
    // The windows' lists follow.
    QVERIFY(ItemOf(presetList(form), QStringLiteral("Missing numbers, week 2")) >= 0);

    // The export file is placed in the fixture store's directory, and its path is queued as the
    // file dialog's answer.
    const QString exported = m_app->store->path() + QStringLiteral("/shared.json");
    m_app->dialogs->fileAnswers << exported;
    button("cmdExport")->click();
    QVERIFY(ReadPresetFile(exported, &error));

    // Yes confirms the delete, after which no saved presets remain and the window's list drops the
    // name.
    m_app->dialogs->messageAnswers << MsgResult::Yes;
    button("cmdDelete")->click();
    QVERIFY(PresetStore().saved().isEmpty());
    QCOMPARE(ItemOf(presetList(form), QStringLiteral("Missing numbers, week 2")), -1);

    m_app->dialogs->fileAnswers << exported;
    // Importing the file just exported restores the preset under its renamed name and selects it
    // in the dialog.
    button("cmdImport")->click();
    QCOMPARE(PresetStore().saved().size(), 1);
    QCOMPARE(dialog.list()->currentItem()->text(0), QStringLiteral("Missing numbers, week 2"));

    // A damaged file is refused with its name.
    const QString damaged = m_app->store->path() + QStringLiteral("/damaged.json");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Truncated JSON: the import must fail, show the path in native separators and leave the store
    // at one preset.
    file.write("{\"format\": 1, ");
    file.close();
    m_app->dialogs->fileAnswers << damaged;
    button("cmdImport")->click();
    QVERIFY(m_app->dialogs->lastText().contains(QDir::toNativeSeparators(damaged)));
    QCOMPARE(PresetStore().saved().size(), 1);
}

void TestPresetsWindow::explorerMakesASheetInTwoClicks()
{
    WorksheetExplorer* explorer = m_app->window->explorer();
    // The QuickFacts node sits under NumberOperations, which is expanded so the node can be
    // reached.
    explorer->node(QStringLiteral("NumberOperations"))->setExpanded(true);
    QTreeWidgetItem* quickFacts = explorer->node(QStringLiteral("QuickFacts"));
    QVERIFY(quickFacts);
    // One a built-in preset of the type.
    int builtIn = 0;
    // The type node must have exactly one child per built-in QuickFacts preset, counted here from
    // BuiltInPresets.
    for (const Preset& preset : BuiltInPresets())
        builtIn += preset.typeKey == QLatin1String("QuickFacts") ? 1 : 0;
    QCOMPARE(quickFacts->childCount(), builtIn);

    // The presets are in view under their type at first; the type, then
    // one of its presets: one window, of the preset.
    QVERIFY(quickFacts->isExpanded());
    // Clicking the type node must leave it expanded so its presets stay in view for the second
    // click.
    clickNode(quickFacts);
    QVERIFY(quickFacts->isExpanded());
    clickNode(explorer->presetNode(QStringLiteral("QuickFacts"), QStringLiteral("Division facts to 100")));
    // One window in the MDI area: the preset click made the sheet, and the type click made none.
    QCOMPARE(m_app->window->mdiArea()->subWindowList().size(), 1);
    auto* form = qobject_cast<WorksheetForm*>(m_app->currentWorksheet());
    QCOMPARE(form->document().OptionsMap().value("operations").toStringList(), QStringList{"division"});
    QCOMPARE(presetList(form)->currentText(), QStringLiteral("Division facts to 100"));
    // A window made from a preset starts with no unsaved changes.
    QVERIFY(!form->hasUnsavedChanges());

    // A changed window is kept: the next preset opens a window of its own.
    QCOMPARE(form->document().SetOptionsMap({{"questions", 12}}), QString());
    // Generating after changing options marks the window as changed, so the next preset must open
    // a second window and leave this one's 12 questions intact.
    form->Generate();
    QVERIFY(form->hasUnsavedChanges());
    clickNode(explorer->presetNode(QStringLiteral("QuickFacts"), QStringLiteral("The 7 times table")));
    QCOMPARE(m_app->window->mdiArea()->subWindowList().size(), 2);
    QCOMPARE(form->document().OptionsMap().value("questions").toInt(), 12);

    // A preset saved now is in the tree at once.
    NameAnswers << QStringLiteral("Week 3 mix");
    // Called directly instead of through the list; the queued name is consumed by the prompt.
    SaveOptionsAsPreset(*form, m_app->window.get());
    QVERIFY(explorer->presetNode(QStringLiteral("QuickFacts"), QStringLiteral("Week 3 mix")));
    // The new preset must appear only under its own type in the tree.
    QVERIFY(!explorer->presetNode(QStringLiteral("HundredTable"), QStringLiteral("Week 3 mix")));
}

QTEST_MAIN(TestPresetsWindow)
#include "tst_presetswindow.moc"
