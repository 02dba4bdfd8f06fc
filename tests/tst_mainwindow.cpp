/*
 * Drives the main window through a fixture that builds it fresh for each test, with two test
 * worksheet types registered and a message and colour dialog recorder in place of real dialogs.
 * Windows are opened through the explorer tree or LoadNewWorksheet, then read back by their
 * captions in creation order and by the active test worksheet's recorded calls. Tests cover
 * per-type window numbering, which keys open a window, heading expansion and its saved state, the
 * messages shown when no worksheet is open, the header editor, the formatting controls, and the
 * menu and toolbar commands. Dialogs answer from queued replies, and record what they were asked,
 * so tests can check the text, icon, buttons and starting colour.
 */
#include "app/formattingcontrols.h"
#include "app/maincommands.h"
#include "app/mainwindow.h"
#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "headerfooter/ui/headerfootereditor.h"
#include "page/colors.h"
#include "settings/globals.h"
#include "support/mainwindowfixture.h"
#include "support/testworksheet.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTimer>
#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsAreNumberedPerType();
    void keysThatOpenNothing_data();
    void keysThatOpenNothing();
    void headingClicksToggleAndOpenNothing();
    void enterOpensTypingDoesNothing();
    void expandedHeadingsRoundTrip();

    void guardMessagesWithoutWorksheet_data();
    void guardMessagesWithoutWorksheet();
    void closeClosesTheActiveWorksheet();
    void headerEditorChangesTheActiveWorksheet();

    void fontsAreLoaded();
    void fontBoxesChangeTheActiveWorksheet();
    void lineStyleWidths_data();
    void lineStyleWidths();
    void colourDialogRemembersItsColour();
    void formattingControlsFollowTheWindows();

    void everyMenuItemIsThere();

private:
    void clickNode(const QString& key);
    QStringList captions() const;
    TestWorksheet* activeTestWorksheet() const;

    // Rebuilt in init and dropped in cleanup, so every test starts with no worksheet windows and
    // an untouched store.
    std::unique_ptr<MainWindowFixture> m_app;
};

void TestMainWindow::init()
{
    m_app = std::make_unique<MainWindowFixture>();
    // Only these two types can get windows in this suite, which keysThatOpenNothing relies on for
    // its row without a window.
    RegisterTestWorksheet(QStringLiteral("QuickFacts"));
    RegisterTestWorksheet(QStringLiteral("HundredTable"));
    QVERIFY(m_app->start(QSize(1200, 900)));
}

void TestMainWindow::cleanup()
{
    m_app.reset();
}

void TestMainWindow::clickNode(const QString& key)
{
    QTreeWidget* tree = m_app->window->explorer()->tree();
    QTreeWidgetItem* item = m_app->window->explorer()->node(key);
    QVERIFY(item);
    // visualItemRect is invalid for an item that is off screen or under a collapsed heading, so
    // callers expand the heading first and the item is scrolled into view here.
    tree->scrollToItem(item);   // below the presets of the types above it
    const QRect rect = tree->visualItemRect(item);
    QVERIFY2(rect.isValid(), "node is not visible");
    // The click goes to the viewport, the widget that receives the tree's mouse events, at the
    // item's centre.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList TestMainWindow::captions() const
{
    QStringList list;
    // Every subwindow is assumed to hold a WorksheetForm; the qobject_cast would return null
    // otherwise. CreationOrder keeps the order windows were opened, so a gap left by a close shows
    // in the list.
    for (QMdiSubWindow* w : m_app->window->mdiArea()->subWindowList(QMdiArea::CreationOrder))
        list << qobject_cast<WorksheetForm*>(w->widget())->caption();
    return list;
}

TestWorksheet* TestMainWindow::activeTestWorksheet() const
{
    // Returns null when no window is active or the active one is not a TestWorksheet.
    return qobject_cast<TestWorksheet*>(m_app->currentWorksheet());
}

void TestMainWindow::windowsAreNumberedPerType()
{
    m_app->window->explorer()->node(QStringLiteral("NumberOperations"))->setExpanded(true);
    m_app->window->explorer()->node(QStringLiteral("TablesDrills"))->setExpanded(true);
    for (int i = 0; i < 3; ++i)
        clickNode(QStringLiteral("QuickFacts"));
    QCOMPARE(captions(), (QStringList{"Quick Facts 1", "Quick Facts 2", "Quick Facts 3"}));

    // Closes the second Quick Facts window.
    m_app->window->mdiArea()->subWindowList(QMdiArea::CreationOrder).at(1)->close();
    // Runs the deferred deletion of the closed window now, so it is gone before the next window is
    // opened and counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clickNode(QStringLiteral("QuickFacts"));
    clickNode(QStringLiteral("HundredTable"));
    // Numbers are never reused. After closing number 2, the next window is 4, and Hundred Table
    // counts from 1 on its own.
    QCOMPARE(captions(), (QStringList{"Quick Facts 1", "Quick Facts 3", "Quick Facts 4", "Hundred Table 1"}));
    QCOMPARE(WorksheetRegistry::Counter(QStringLiteral("QuickFacts")), int16_t(4));
    QCOMPARE(activeTestWorksheet()->mintWindowIndex, int16_t(1));
    // The closed window's entry reads null rather than being removed, so later windows keep their
    // positions.
    QVERIFY(WorksheetRegistry::Windows(QStringLiteral("QuickFacts")).at(1).isNull());
}

void TestMainWindow::keysThatOpenNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("windows");
    // A spaced key still opens one window, while wrong case, a caption, an unregistered type or a
    // heading opens none.
    QTest::newRow("spaced Quick Facts") << "Quick Facts" << 1;
    QTest::newRow("unknown") << "Fractions" << 0;
    QTest::newRow("wrong case") << "quickfacts" << 0;
    QTest::newRow("caption is no key") << "Multiplication and Addition Tables" << 0;
    QTest::newRow("type whose window this suite leaves out") << "MultiplicationTables" << 0;
    QTest::newRow("heading") << "NumberOperations" << 0;
}

void TestMainWindow::keysThatOpenNothing()
{
    QFETCH(QString, key);
    LoadNewWorksheet(key);
    QTEST(int(m_app->window->mdiArea()->subWindowList().size()), "windows");
}

void TestMainWindow::headingClicksToggleAndOpenNothing()
{
    QTreeWidgetItem* tables = m_app->window->explorer()->node(QStringLiteral("TablesDrills"));
    QVERIFY(!tables->isExpanded());
    clickNode(QStringLiteral("TablesDrills"));
    QVERIFY(tables->isExpanded());
    // The heading's state is also kept as text in Qt::UserRole + 1, changing between "Open" and
    // "Closed" with each click.
    QCOMPARE(tables->data(0, Qt::UserRole + 1).toString(), QStringLiteral("Open"));
    clickNode(QStringLiteral("TablesDrills"));
    QVERIFY(!tables->isExpanded());
    QCOMPARE(tables->data(0, Qt::UserRole + 1).toString(), QStringLiteral("Closed"));
    QVERIFY(m_app->window->mdiArea()->subWindowList().isEmpty());
}

void TestMainWindow::enterOpensTypingDoesNothing()
{
    QTreeWidget* tree = m_app->window->explorer()->tree();
    m_app->window->explorer()->node(QStringLiteral("NumberOperations"))->setExpanded(true);
    tree->setCurrentItem(m_app->window->explorer()->node(QStringLiteral("QuickFacts")));
    tree->setFocus();
    // Typed letters must neither move the current item nor open anything; only Return opens the
    // current node.
    QTest::keyClicks(tree, QStringLiteral("bhm"));
    QCOMPARE(tree->currentItem(), m_app->window->explorer()->node(QStringLiteral("QuickFacts")));
    QVERIFY(m_app->window->mdiArea()->subWindowList().isEmpty());
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(captions(), QStringList{QStringLiteral("Quick Facts 1")});
}

void TestMainWindow::expandedHeadingsRoundTrip()
{
    m_app->window.reset();
    // The store is written before a new window is built and loaded, so LoadRoutines restores
    // expansion from it. "-1" marks the first heading as expanded, and the second, with no value
    // stored, comes up closed.
    m_app->store->store(QStringLiteral("Options/Panel"), QStringLiteral("ExpandedNode1"), QStringLiteral("-1"));
    m_app->window = std::make_unique<MainWindow>();
    m_app->window->LoadRoutines();
    QTreeWidgetItem* numbers = m_app->window->explorer()->node(QStringLiteral("NumberOperations"));
    QTreeWidgetItem* tables = m_app->window->explorer()->node(QStringLiteral("TablesDrills"));
    QVERIFY(numbers->isExpanded());
    QCOMPARE(numbers->data(0, Qt::UserRole + 1).toString(), QStringLiteral("Open"));
    QVERIFY(!tables->isExpanded());
    QCOMPARE(tables->data(0, Qt::UserRole + 1).toString(), QStringLiteral("Closed"));

    numbers->setExpanded(false);
    tables->setExpanded(true);
    m_app->window->show();
    // Closing the window writes each heading back as "0" for collapsed or "-1" for expanded.
    m_app->window->close();
    QCOMPARE(m_app->store->storedText(QStringLiteral("Options/Panel"), QStringLiteral("ExpandedNode1")), QStringLiteral("0"));
    QCOMPARE(m_app->store->storedText(QStringLiteral("Options/Panel"), QStringLiteral("ExpandedNode2")), QStringLiteral("-1"));
}

// Each command with no worksheet open must give exactly one information message with an OK button.
// File Close uses the title "Information" and the rest use the other title.
void TestMainWindow::guardMessagesWithoutWorksheet_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("File Save") << "mnuSave" << MainMessages::NothingToSave;
    QTest::newRow("File Save As") << "mnuSaveAs" << MainMessages::NothingToSave;
    QTest::newRow("toolbar Save") << "Toolbar1_Save" << MainMessages::NothingToSave;
    QTest::newRow("File Print") << "mnuFilePrint" << MainMessages::NothingToPrint;
    QTest::newRow("toolbar Print") << "Toolbar1_Print" << MainMessages::NothingToPrint;
    QTest::newRow("Customize header") << "mnuCustomizeHeaderFooter" << MainMessages::HeaderNeedsWorksheet;
    QTest::newRow("toolbar Header") << "Toolbar1_Header" << MainMessages::HeaderNeedsWorksheet;
    QTest::newRow("File Close") << "mnuClose" << MainMessages::NothingToClose;
}

void TestMainWindow::guardMessagesWithoutWorksheet()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    QAction* command = m_app->window->action(action);
    QVERIFY(command);
    command->trigger();
    QCOMPARE(m_app->dialogs->messages.size(), 1);
    QCOMPARE(m_app->dialogs->lastText(), message);
    QCOMPARE(m_app->dialogs->messages[0].icon, MsgIcon::Information);
    QCOMPARE(m_app->dialogs->messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(m_app->dialogs->messages[0].title,
             action == QLatin1String("mnuClose") ? QStringLiteral("Information") : QStringLiteral("Tallymoor"));
}

void TestMainWindow::closeClosesTheActiveWorksheet()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    // Only the active window closes, which is the one opened last, so "Quick Facts 1" remains and
    // no message is shown.
    m_app->window->action(QStringLiteral("mnuClose"))->trigger();
    QCOMPARE(captions(), QStringList{QStringLiteral("Quick Facts 1")});
    QVERIFY(m_app->dialogs->messages.isEmpty());
}

void TestMainWindow::headerEditorChangesTheActiveWorksheet()
{
    m_app->window->explorer()->node(QStringLiteral("NumberOperations"))->setExpanded(true);
    clickNode(QStringLiteral("QuickFacts"));
    TestWorksheet* first = activeTestWorksheet();
    clickNode(QStringLiteral("QuickFacts"));
    TestWorksheet* second = activeTestWorksheet();
    QVERIFY(first && second && first != second);
    const QString firstTitle = first->page().label(QStringLiteral("lblHdrFtr"), 4).Caption;

    bool edited = false;
    // The zero-delay timer is queued before the trigger so it runs inside the modal editor's own
    // event loop. There it edits header label 4 and presses OK, which closes the editor and lets
    // trigger return.
    QTimer::singleShot(0, this, [&] {
        auto* editor = qobject_cast<HeaderFooterEditor*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        editor->preview().EditCaption(4, QStringLiteral("Shapes Day"));
        edited = true;
        editor->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    m_app->window->action(QStringLiteral("mnuCustomizeHeaderFooter"))->trigger();
    QVERIFY(edited);
    QVERIFY(!QApplication::activeModalWidget());
    // The edit must reach both the active window's page label and its stored header settings.
    QCOMPARE(second->page().label(QStringLiteral("lblHdrFtr"), 4).Caption, QStringLiteral("Shapes Day"));
    QCOMPARE(second->WS.HdrFtr().Labels(4).strCaption, QStringLiteral("Shapes Day"));
    // The other window's header must stay as it was.
    QCOMPARE(first->page().label(QStringLiteral("lblHdrFtr"), 4).Caption, firstTitle);
}

void TestMainWindow::fontsAreLoaded()
{
    FormattingControls* f = m_app->window->formatting();
    QCOMPARE(f->cboFonts->currentText(), QStringLiteral("Arial"));
    QCOMPARE(f->cboFontSize->currentText(), QStringLiteral("14"));
    QCOMPARE(f->cboFontSize->count(), 9);
    QStringList names;
    for (int i = 0; i < f->cboFonts->count(); ++i)
        names << f->cboFonts->itemText(i);
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    // The font names must already be sorted without regard to case.
    QCOMPARE(names, sorted);
}

void TestMainWindow::fontBoxesChangeTheActiveWorksheet()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    TestWorksheet* form = activeTestWorksheet();
    form->calls.clear();
    FormattingControls* f = m_app->window->formatting();
    // On opening, the size box shows the window's own size.
    QCOMPARE(f->cboFontSize->currentText(), QStringLiteral("16"));  // the window's own size

    const int times = f->cboFonts->findText(QStringLiteral("Times New Roman"));
    QVERIFY(times >= 0);
    // activated is only emitted for user choices, not by setCurrentIndex, so the test emits it
    // itself after selecting the entry.
    f->cboFonts->setCurrentIndex(times);
    emit f->cboFonts->activated(times);
    QCOMPARE(form->WS.Font().strName, QStringLiteral("Times New Roman"));
    QCOMPARE(form->calls, (QStringList{"ApplyFontSettings", "FinalLayout"}));

    form->calls.clear();
    const int size24 = f->cboFontSize->findText(QStringLiteral("24"));
    emit f->cboFontSize->activated(size24);
    // Choosing the entry "24" stores 12 in the worksheet's font settings, followed by one apply
    // and one layout.
    QCOMPARE(form->WS.Font().sngSize, 12.0f);
    QCOMPARE(form->calls, (QStringList{"ApplyFontSettings", "FinalLayout"}));

    // While a window loads nothing is laid out.
    form->calls.clear();
    // IsLoading is a global flag. While it is set, a size choice must neither change the font nor
    // lay anything out; it is cleared again before the checks.
    IsLoading = true;
    emit f->cboFontSize->activated(0);
    IsLoading = false;
    QCOMPARE(form->WS.Font().sngSize, 12.0f);
    QVERIFY(form->calls.isEmpty());
}

void TestMainWindow::lineStyleWidths_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("printWidth");
    QTest::addColumn<int>("borderWidth");
    // Item i is labelled 2i+2 Pt and prints at that width, while the border width rises in steps.
    // For example, item 3 is 8 Pt with border 2, and item 6 is 14 Pt with border 3.
    const int border[] = {1, 1, 1, 2, 2, 2, 3, 3};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 Pt").arg(2 * i + 2))) << i << 2 * i + 2 << border[i];
}

void TestMainWindow::lineStyleWidths()
{
    QFETCH(int, item);
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    QMenu* menu = m_app->window->formatting()->lineStyleMenu;
    activeTestWorksheet()->calls.clear();
    QAction* chosen = menu->actions().at(item);
    // Each item's text must match the width stored in its data.
    QCOMPARE(chosen->text(), QStringLiteral("%1 Pt").arg(chosen->data().toInt()));
    chosen->trigger();
    TestWorksheet* form = activeTestWorksheet();
    QTEST(int(form->WS.Lines().intPrintWidth), "printWidth");
    QTEST(int(form->WS.Lines().intBorderWidth), "borderWidth");
    QCOMPARE(form->calls, (QStringList{"ApplyLineSettings", "FinalLayout"}));
}

void TestMainWindow::colourDialogRemembersItsColour()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    TestWorksheet* form = activeTestWorksheet();
    form->WS.Font().lngColor = 12345;
    FormattingControls* f = m_app->window->formatting();

    // Cancelled before any choice: black.
    f->fontColorButton->click();
    QCOMPARE(form->WS.Font().lngColor, ColorBlack);
    QCOMPARE(m_app->dialogs->colorRequests.last(), QColor(Qt::black));

    // A queued answer is returned by the next colour request.
    m_app->dialogs->colorAnswers.enqueue(QColor(255, 0, 0));
    f->fontColorButton->click();
    QCOMPARE(form->WS.Font().lngColor, ColorRed);

    // The line colour dialog starts at red; cancelling keeps red.
    f->lineColorButton->click();
    QCOMPARE(m_app->dialogs->colorRequests.last(), QColor(255, 0, 0));
    QCOMPARE(form->WS.Lines().lngColor, ColorRed);
    QVERIFY(form->calls.contains(QStringLiteral("ApplyFontColors")));
    QVERIFY(form->calls.contains(QStringLiteral("ApplyLineSettings")));
}

// The formatting controls start hidden with no windows. The hide timer keeps them while any window
// is open and hides them after the last one closes.
void TestMainWindow::formattingControlsFollowTheWindows()
{
    FormattingControls* f = m_app->window->formatting();
    QVERIFY(!f->controlsVisible());
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    QVERIFY(f->controlsVisible());

    m_app->window->action(QStringLiteral("mnuClose"))->trigger();
    QSignalSpy checked(&f->tmrHideToolbar, &QTimer::timeout);
    f->tmrHideToolbar.start();
    // Waiting for the timeout lets the controls' own timeout handler run before visibility is
    // checked.
    QVERIFY(checked.wait());  // after the controls' own handler
    QVERIFY(f->controlsVisible());  // one window left

    m_app->window->action(QStringLiteral("mnuClose"))->trigger();
    f->tmrHideToolbar.start();
    // QTRY_VERIFY keeps processing events until the timer has fired and the controls are hidden.
    QTRY_VERIFY(!f->controlsVisible());
}

void TestMainWindow::everyMenuItemIsThere()
{
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // Captions keep their & mnemonics. An empty shortcut must equal an empty QKeySequence, meaning
    // the item has no shortcut.
    const Item items[] = {
        {"mnuOpen", "&Open", "Ctrl+O"},
        {"mnuSave", "&Save", "Ctrl+S"},
        {"mnuSaveAs", "Save &As...", "Ctrl+Shift+S"},
        {"mnuClose", "&Close", "Ctrl+F4"},
        {"mnuFile_CloseAll", "Clos&e All", ""},
        {"mnuFilePrint", "&Print...", "Ctrl+P"},
        {"mnuFile_PageSetup", "Page Set&up...", ""},
        {"mnuFileExit", "E&xit Program", "Ctrl+Q"},
        {"mnuTools_ShowWorksheetExplorer", "&Show Worksheet Explorer", ""},
        {"mnuTools_HideWorksheetExplorer", "&Hide Worksheet Explorer", ""},
        {"mnuCustomizeHeaderFooter", "&Customize the Header and Footer...", "Ctrl+H"},
        {"mnuPreferences", "&Preferences...", ""},
        {"mnuHelpContents", "&Contents...", "F1"},
        {"mnuHelpIndex", "&Index...", ""},
        {"mnuHelpSearch", "&Search...", ""},
        {"mnuTips", "&Tips...", ""},
        {"mnuAbout", "&About Tallymoor", ""},
    };
    for (const Item& item : items) {
        QAction* action = m_app->window->action(QLatin1String(item.name));
        QVERIFY2(action, item.name);
        QCOMPARE(action->text(), QLatin1String(item.caption));
        QCOMPARE(action->shortcut(), QKeySequence(QLatin1String(item.shortcut)));
    }
    // Each toolbar action is checked by its tooltip only.
    const char* tips[][2] = {{"Toolbar1_Open", "Open"}, {"Toolbar1_Save", "Save"}, {"Toolbar1_Print", "Print"},
                             {"Toolbar1_Header", "Customize Header"}, {"Toolbar1_Worksheets", "Worksheets"}};
    for (const auto& tip : tips)
        QCOMPARE(m_app->window->action(QLatin1String(tip[0]))->toolTip(), QLatin1String(tip[1]));

    // Hide and show the Explorer: exactly one of panel and strip shows.
    m_app->window->action(QStringLiteral("mnuTools_HideWorksheetExplorer"))->trigger();
    QVERIFY(m_app->window->explorer()->isHidden());
    QVERIFY(!m_app->window->explorer()->strip()->isHidden());
    // The toolbar's Worksheets command must bring the explorer back, hiding the strip again.
    m_app->window->action(QStringLiteral("Toolbar1_Worksheets"))->trigger();
    QVERIFY(!m_app->window->explorer()->isHidden());
    QVERIFY(m_app->window->explorer()->strip()->isHidden());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
