// The Tables and Hundred Table windows: their panels, their buttons, the
// clicks on the page that hide and show numbers, and opening a saved one.

#include "app/mainwindow.h"
#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "common/safefilewrite.h"
#include "files/worksheetfile.h"
#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/ui/pagewidget.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "support/clickbutton.h"
#include "support/mainwindowfixture.h"
#include "worksheets/ui/hundredtableform.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/tablesform.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

// Tests the Tables and Hundred Table windows inside a full main window. init creates a new
// MainWindowFixture before every test, seeds the random source, registers the worksheet windows
// and starts the app; cleanup destroys the fixture after each test. Each test opens a window,
// either through open, which loads a new worksheet by its registry key, or by clicking in the
// explorer. It then drives the widgets with ClickButton and QTest key and mouse events, and checks
// the form's document and page labels. clickOnPage turns an element's page position into a widget
// point through PageWidget::toWidget, so the click goes through the real mouse handling. Dialog
// text and file answers pass through the fixture's dialogs, and the global IsLoading flag is reset
// with scope guards.
class TestTablesForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void explorerOpensBothWindows();
    void tablesPanelDrivesTheTable();
    void clicksOnThePageHideAndShow();
    void hundredTableBoxes();
    void tableNumbersHaveTheirTooltips_data();
    void tableNumbersHaveTheirTooltips();
    void aSavedHundredTableOpensWithItsBoxes();

private:
    template <typename Form>
    Form* open(const char* key)
    {
        // qobject_cast gives null if the window that opened is not of type Form; callers QVERIFY
        // the result.
        LoadNewWorksheet(QLatin1String(key));
        return qobject_cast<Form*>(m_app->currentWorksheet());
    }
    // A mouse click on the page where the element stands.
    void clickOnPage(WorksheetForm* form, const PageElement& element)
    {
        auto* view = qobject_cast<PageWidget*>(form->picWorksheet());
        QVERIFY(view);
        // The centre of the element is in page units and is mapped to widget pixels before the
        // click.
        QTest::mouseClick(view, Qt::LeftButton, {}, view->toWidget(element.Rect().center()).toPoint());
    }

    std::unique_ptr<MainWindowFixture> m_app;
};

void TestTablesForm::init()
{
    m_app = std::make_unique<MainWindowFixture>();
    SeedRandom(23);
    RegisterWorksheetWindows();
    // The app is only started after the windows are registered, so that the keys used by the tests
    // can be loaded.
    QVERIFY(m_app->start());
}

void TestTablesForm::cleanup()
{
    m_app.reset();
}

void TestTablesForm::explorerOpensBothWindows()
{
    QTreeWidget* tree = m_app->window->explorer()->tree();
    // The group is expanded so that its leaves have visible rows to click on.
    m_app->window->explorer()->node(QStringLiteral("TablesDrills"))->setExpanded(true);
    const auto clickLeaf = [&](const char* key) {
        QTreeWidgetItem* leaf = m_app->window->explorer()->node(QLatin1String(key));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(leaf).center());
    };

    clickLeaf("MultiplicationTables");
    auto* tables = qobject_cast<TablesForm*>(m_app->currentWorksheet());
    QVERIFY(tables);
    QCOMPARE(tables->objectName(), QStringLiteral("frmTables"));
    QCOMPARE(tables->helpTopic(), QStringLiteral("Tables.htm"));
    QCOMPARE(tables->fraTables->title(), QStringLiteral("Tables"));
    // The captions and tips are listed in the same order as optTable.
    const QStringList captions{"Multiplication 10 x 10", "Multiplication 12 x 12", "Addition 10 x 10"};
    const QStringList tips{"Generates a 10 x 10 multiplication table.", "Generates a 12 x 12 multiplication table.",
                           "Generates a 10 x 10 addition table."};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tables->optTable[i]->text(), captions[i]);
        QCOMPARE(tables->optTable[i]->toolTip(), tips[i]);
    }
    QVERIFY(tables->optTable[0]->isChecked());
    QCOMPARE(tables->cmdScramble[0]->text(), QStringLiteral("Scramble Rows"));
    QCOMPARE(tables->cmdScramble[0]->toolTip(), QStringLiteral("Scrambles the table rows."));
    QCOMPARE(tables->cmdScramble[1]->toolTip(), QStringLiteral("Scrambles the table columns."));
    // Top to bottom: the frame, columns, rows, then the three buttons.
    QVERIFY(tables->fraTables->geometry().bottom() < tables->cmdScramble[1]->y());
    QVERIFY(tables->cmdScramble[1]->y() < tables->cmdScramble[0]->y());
    QVERIFY(tables->cmdScramble[0]->y() < tables->buttons.cmdBlock->y());

    clickLeaf("HundredTable");
    auto* hundred = qobject_cast<HundredTableForm*>(m_app->currentWorksheet());
    QVERIFY(hundred);
    // This is the first hundred table opened by the fixture, so its caption ends in 1.
    QCOMPARE(ActiveWorksheetForm->caption(), QStringLiteral("Hundred Table 1"));
    QCOMPARE(hundred->objectName(), QStringLiteral("frmHundredTable"));
    QCOMPARE(hundred->helpTopic(), QStringLiteral("Hundred Table.htm"));
    QCOMPARE(hundred->txtStartAt->text(), QStringLiteral("1"));
    QCOMPARE(hundred->txtStartAt->toolTip(), QStringLiteral("Number to start from."));
    QCOMPARE(hundred->txtIncrementBy->toolTip(), QStringLiteral("Amount to increment by."));
    QCOMPARE(hundred->txtIncrementBy->maxLength(), 4);
    for (QLabel* picture : hundred->imgPosNeg)
        QVERIFY(!picture->pixmap().isNull() && picture->isVisible());
    // The sign pictures sit to the right of the start box.
    QVERIFY(hundred->imgPosNeg[0]->x() > hundred->txtStartAt->geometry().right());
    QCOMPARE(hundred->page().label(QStringLiteral("lblNumber"), 100).Caption, QStringLiteral("100"));

    // Both forms inherit the same button panel and Options tab from NumberTableForm.
    for (NumberTableForm* form : std::initializer_list<NumberTableForm*>{tables, hundred}) {
        const NumberTableButtons& b = form->buttons;
        QCOMPARE(b.cmdBlock->text(), QStringLiteral("Hide Random"));
        QCOMPARE(b.cmdBlock->toolTip(), QStringLiteral("Hide random numbers on the table."));
        QCOMPARE(b.cmdClear->text(), QStringLiteral("Hide All"));
        QCOMPARE(b.cmdClear->toolTip(), QStringLiteral("Clear all the numbers on the table."));
        QCOMPARE(b.cmdFillTable->text(), QStringLiteral("Show &All"));
        QCOMPARE(b.cmdFillTable->toolTip(), QStringLiteral("Fill in all the numbers on the table."));
        QCOMPARE(b.lblTip->text(),
                 QStringLiteral("Tip: To manually hide and show numbers, click on numbers to hide and squares to show. "));
        QVERIFY(b.lblTip->wordWrap());
        QCOMPARE(form->tabControls->tabText(1), QStringLiteral("Options"));
        QCOMPARE(form->lblNoOptions->text(),
                 QStringLiteral("There are currently no additional options available for this worksheet."));
    }
    QVERIFY(!IsLoading);
}

void TestTablesForm::tablesPanelDrivesTheTable()
{
    auto* form = open<TablesForm>("MultiplicationTables");
    QVERIFY(form);
    TablesDocument& doc = form->tables();
    // A new Tables window starts with the 10 by 10 table.
    QCOMPARE(doc.GridSize(), 10);
    // The second option switches to 12 by 12: 144 questions, and cell 14 shows 4.
    ClickButton(form->optTable[1]);
    QCOMPARE(form->WS.Page().intQuestions, int16_t(144));
    QCOMPARE(form->page().label(QStringLiteral("lblMultiple"), 14).Caption, QStringLiteral("4"));

    ClickButton(form->cmdScramble[0]);
    QVERIFY(doc.RowsScrambled() && !doc.ColumnsScrambled());
    ClickButton(form->buttons.cmdBlock);
    const int hidden = int(doc.HiddenNumbers().size());
    // A random hide hides at least one number and at most 20.
    QVERIFY(hidden >= 1 && hidden <= 20);
    ClickButton(form->buttons.cmdFillTable);
    QVERIFY(doc.HiddenNumbers().isEmpty());
    ClickButton(form->buttons.cmdClear);
    QCOMPARE(doc.HiddenNumbers().size(), 144);
    // The keys go to the focused control panel. F6 paints the hidden numbers red, and F7 clears
    // them back to white.
    form->picControlPanel->setFocus();
    QTest::keyClick(form->picControlPanel, Qt::Key_F6);
    QCOMPARE(form->page().label(QStringLiteral("lblMultiple"), 1).ForeColor, ColorRed);
    QTest::keyClick(form->picControlPanel, Qt::Key_F7);
    QCOMPARE(form->page().label(QStringLiteral("lblMultiple"), 1).ForeColor, ColorWhite);

    // While a window loads the three buttons of the Tables do nothing.
    ClickButton(form->buttons.cmdFillTable);
    IsLoading = true;
    // The guard clears IsLoading even if a check fails and the test returns early.
    const auto loaded = qScopeGuard([] { IsLoading = false; });
    ClickButton(form->buttons.cmdClear);
    QVERIFY(doc.HiddenNumbers().isEmpty());
    // Choosing the addition table is ignored while loading, so the corner keeps the times sign.
    ClickButton(form->optTable[2]);
    QCOMPARE(form->page().label(QStringLiteral("lblFactorH"), 0).Caption, doc.environment().Signs.Times);

    // F5 starts afresh from the chosen table.
    IsLoading = false;
    form->picControlPanel->setFocus();
    QTest::keyClick(form->picControlPanel, Qt::Key_F5);
    // F5 regenerates the chosen addition table: the corner shows "+", cell 100 shows 20, and the
    // rows are back in order.
    QCOMPARE(form->page().label(QStringLiteral("lblFactorH"), 0).Caption, QStringLiteral("+"));
    QCOMPARE(form->page().label(QStringLiteral("lblMultiple"), 100).Caption, QStringLiteral("20"));
    QVERIFY(!doc.RowsScrambled());
}

void TestTablesForm::clicksOnThePageHideAndShow()
{
    auto* form = open<TablesForm>("MultiplicationTables");
    QVERIFY(form);
    PageModel& page = form->page();
    TablesDocument& doc = form->tables();
    const PageElement& cell = page.label(QStringLiteral("lblMultiple"), 23);
    // Clicking a shown cell hides it and paints it white.
    clickOnPage(form, cell);
    QCOMPARE(doc.HiddenNumbers(), QList<int>{23});
    QCOMPARE(cell.ForeColor, ColorWhite);
    // The square of a hidden number shows it again.
    const PageElement& square = page.shape(QStringLiteral("Shape1"), 23);
    // Shape1 is the name of the cell squares on this page.
    clickOnPage(form, square);
    QVERIFY(doc.HiddenNumbers().isEmpty());
    // Row 4 of the 10-wide grid is cells 31 to 40.
    clickOnPage(form, page.label(QStringLiteral("lblFactorV"), 4));
    QCOMPARE(doc.HiddenNumbers(), (QList<int>{31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
    clickOnPage(form, page.label(QStringLiteral("lblFactorH"), 0));   // the corner
    QCOMPARE(doc.HiddenNumbers().size(), 10);

    auto* hundred = open<HundredTableForm>("HundredTable");
    QVERIFY(hundred);
    // A click on a hundred table number hides that number only.
    clickOnPage(hundred, hundred->page().label(QStringLiteral("lblNumber"), 57));
    QCOMPARE(hundred->table().HiddenNumbers(), QList<int>{57});
}

void TestTablesForm::hundredTableBoxes()
{
    auto* form = open<HundredTableForm>("HundredTable");
    QVERIFY(form);
    NumberBox* start = form->txtStartAt;
    start->setFocus();
    start->selectAll();
    // A minus only in front; the rest waits for Generate, or Enter.
    QTest::keyClicks(start, QStringLiteral("5x-3"));
    // The letter is refused, and so is the minus that is not in front, so "5x-3" becomes "53".
    QCOMPARE(start->text(), QStringLiteral("53"));
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("-40"));
    QCOMPARE(form->page().label(QStringLiteral("lblNumber"), 2).Caption, QStringLiteral("2"));   // not yet
    // Return regenerates the table: the second number is −40 + 1 = −39.
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(form->page().label(QStringLiteral("lblNumber"), 2).Caption, QStringLiteral("-39"));

    // A box that holds no number says so, by name, and nothing changes.
    form->tabControls->setCurrentIndex(1);
    form->txtIncrementBy->setText(QStringLiteral("-"));
    // The toolbar's Generate reads both boxes.
    form->tbWorksheet_ButtonClick(QStringLiteral("Generate"));
    QCOMPARE(m_app->dialogs->lastText(),
             QStringLiteral("The box \"Increment by\" holds no number. Type a number in it, then try again."));
    // The control tab, index 0, is brought forward so that the box with the problem can be seen.
    QCOMPARE(form->tabControls->currentIndex(), 0);
    QCOMPARE(form->txtIncrementBy->text(), QStringLiteral("-"));
    QCOMPARE(form->page().label(QStringLiteral("lblNumber"), 2).Caption, QStringLiteral("-39"));
    // The box is selected for the number to type over.
    QCOMPARE(form->txtIncrementBy->selectedText(), QStringLiteral("-"));
    QTest::keyClicks(form->txtIncrementBy, QStringLiteral("-2"));
    QTest::keyClick(form->txtIncrementBy, Qt::Key_Enter);
    // −40 + (−2) = −42.
    QCOMPARE(form->page().label(QStringLiteral("lblNumber"), 2).Caption, QStringLiteral("-42"));
    // The failed Generate was the only time a message was shown.
    QCOMPARE(m_app->dialogs->messages.size(), 1);

    start->setText(QStringLiteral("9999"));
    form->txtIncrementBy->setText(QStringLiteral("-999"));
    // Everything is hidden first, to check that Generate shows every number again.
    ClickButton(form->buttons.cmdClear);
    form->tbWorksheet_ButtonClick(QStringLiteral("Generate"));
    QCOMPARE(form->page().label(QStringLiteral("lblNumber"), 1).Caption, QStringLiteral("9,999"));
    // 9999 + 99 × (−999) = −88,902.
    QCOMPARE(form->page().label(QStringLiteral("lblNumber"), 100).Caption, QStringLiteral("-88,902"));
    QVERIFY(form->table().HiddenNumbers().isEmpty());

    // The Hundred Table's buttons act also while a window loads.
    IsLoading = true;
    const auto loaded = qScopeGuard([] { IsLoading = false; });
    ClickButton(form->buttons.cmdClear);
    QCOMPARE(form->table().HiddenNumbers().size(), 100);
}

void TestTablesForm::tableNumbersHaveTheirTooltips_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tip");
    QTest::newRow("column factor") << "MultiplicationTables" << "lblFactorH" << 3 << "Click here to clear column.";
    // The corner sign gives the same tip as a column factor.
    QTest::newRow("corner sign") << "MultiplicationTables" << "lblFactorH" << 0 << "Click here to clear column.";
    QTest::newRow("row factor") << "MultiplicationTables" << "lblFactorV" << 7 << "Click here to clear row.";
    QTest::newRow("cell") << "MultiplicationTables" << "lblMultiple" << 15 << "Click here to clear number.";
    QTest::newRow("hundred square") << "HundredTable" << "lblNumber" << 57 << "Click here to clear number.";
}

void TestTablesForm::tableNumbersHaveTheirTooltips()
{
    QFETCH(QString, type);
    QFETCH(QString, element);
    QFETCH(int, index);
    LoadNewWorksheet(type);
    auto* form = qobject_cast<WorksheetForm*>(m_app->currentWorksheet());
    QVERIFY(form);
    const PageElement& label = form->page().label(element, index);
    // A label that is not shown on the page would not be under the mouse.
    QVERIFY(label.ShownOnPage());
    // The mouse resting on the number shows it.
    auto* view = qobject_cast<PageWidget*>(form->picWorksheet());
    const QPoint at = view->toWidget(label.Rect().center()).toPoint();
    // A tooltip help event, with the local and screen positions, is sent straight to the view
    // instead of waiting for the mouse to rest.
    QHelpEvent rest(QEvent::ToolTip, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &rest);
    QTEST(QToolTip::text(), "tip");
    // The tip is hidden again, so the next data row starts with no tooltip showing.
    QToolTip::hideText();
}

void TestTablesForm::aSavedHundredTableOpensWithItsBoxes()
{
    // The directory and the file written into it are removed when the test ends.
    QTemporaryDir dir;
    auto* form = open<HundredTableForm>("HundredTable");
    QVERIFY(form);
    form->txtStartAt->setText(QStringLiteral("40"));
    form->txtIncrementBy->setText(QStringLiteral("-2"));
    form->Generate();
    // A random hide, so that the saved file has hidden numbers to restore.
    ClickButton(form->buttons.cmdBlock);
    const QList<int> hidden = form->table().HiddenNumbers();
    const QString path = dir.filePath(QStringLiteral("counting back.tmy"));
    QVERIFY(WriteFileSafely(path, WorksheetFileBytes(form->document()), nullptr));

    // The queued path answers the open-file dialog that mnuOpen shows.
    m_app->dialogs->fileAnswers << path;
    m_app->window->action(QStringLiteral("mnuOpen"))->trigger();
    auto* opened = qobject_cast<HundredTableForm*>(m_app->currentWorksheet());
    QVERIFY(opened && opened != form);
    QCOMPARE(opened->txtStartAt->text(), QStringLiteral("40"));
    QCOMPARE(opened->txtIncrementBy->text(), QStringLiteral("-2"));
    // 40 + 99 × (−2) = −158.
    QCOMPARE(opened->page().label(QStringLiteral("lblNumber"), 100).Caption, QStringLiteral("-158"));
    QCOMPARE(opened->table().HiddenNumbers(), hidden);
}

QTEST_MAIN(TestTablesForm)
#include "tst_tablesform.moc"
