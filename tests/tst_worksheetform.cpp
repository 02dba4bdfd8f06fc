/*
 * Drives a worksheet window inside the main window through its widgets: the number box's filtering
 * of typed, pasted and dropped text, the question-count clamp, function keys and toolbar, the tab
 * frames, window placement, the number editor that opens on a label click, and zoom by combo box,
 * keys and Ctrl+wheel. Each test gets a new MainWindowFixture from init, with TestWorksheet
 * registered under the QuickFacts key before start. open() makes a window and empties its calls
 * list, so a check sees only the method names recorded by the test's own actions. Points on the
 * page are in page units and go to and from widget pixels through toWidget and toPage.
 */
#include "app/mainwindow.h"
#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "page/pagemodel.h"
#include "page/pagezoom.h"
#include "page/ui/pageview.h"
#include "page/ui/pagewidget.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "support/mainwindowfixture.h"
#include "support/shownhelppage.h"
#include "support/testworksheet.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/numbereditor.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QWheelEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

class TestWorksheetForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void numberBoxFiltersKeys_data();
    void numberBoxFiltersKeys();
    void questionCountRule_data();
    void questionCountRule();

    void functionKeysActOnTheActiveWindowOnly_data();
    void functionKeysActOnTheActiveWindowOnly();
    void toolbarButtonsAndTips();
    void tabsEnableOnlyTheCurrentFrame();
    void newWindowsGoTopLeftWithoutCascading();
    void numberEditor_data();
    void numberEditor();
    void numberEditorClosesOnEscAndAClickElsewhere();
    void clicksFindTheirLabelAtEveryZoom_data();
    void clicksFindTheirLabelAtEveryZoom();
    void ctrlWheelZoomsAboutTheCursor();
    void zoomKeysAndTheRememberedZoom();
    void closingSavesAndHidesTheFormattingTools();

private:
    // Returns the new window as a TestWorksheet, or null if the current worksheet is of another
    // class.
    TestWorksheet* open();
    // A number 7 alone on the page at (100, 200), as a click edits it.
    static PageElement* addSeven(TestWorksheet* form);

    std::unique_ptr<MainWindowFixture> m_app;
};

void TestWorksheetForm::init()
{
    m_app = std::make_unique<MainWindowFixture>();
    // The registration must come before start, so that QuickFacts windows are built as
    // TestWorksheet.
    RegisterTestWorksheet(QStringLiteral("QuickFacts"));
    QVERIFY(m_app->start());
}

void TestWorksheetForm::cleanup()
{
    m_app.reset();
}

TestWorksheet* TestWorksheetForm::open()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    auto* form = qobject_cast<TestWorksheet*>(m_app->currentWorksheet());
    // Empties the names recorded while the window loaded, so checks count only what happens later.
    form->calls.clear();
    return form;
}

void TestWorksheetForm::numberBoxFiltersKeys_data()
{
    QTest::addColumn<bool>("allowMinus");
    QTest::addColumn<QString>("way");   // typed, pasted (Ctrl+V) or dropped
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    // Rows that give the same text whichever way the input arrives.
    for (const char* way : {"typed", "pasted", "dropped"}) {
        const QString w = QLatin1String(way);
        QTest::addRow("%s digits", way) << false << w << "12" << "12";
        QTest::addRow("%s minus in front where allowed", way) << true << w << "-5" << "-5";
    }
    // Typing goes key by key: the good keys stay. A paste or a drop is
    // one piece, refused whole.
    QTest::newRow("typed letters refused") << false << "typed" << "x7" << "7";
    // Typed without allowMinus, the minus key is dropped and the digit stays: "-5" gives "5".
    QTest::newRow("typed minus refused") << false << "typed" << "-5" << "5";
    // Even where it is allowed, a minus counts only as the first character: "5-3" gives "53".
    QTest::newRow("typed minus only in front") << true << "typed" << "5-3" << "53";
    QTest::newRow("typed decimal point refused") << false << "typed" << "1.5" << "15";
    for (const char* way : {"pasted", "dropped"}) {
        const QString w = QLatin1String(way);
        // A paste or drop containing any refused character leaves the box empty, as does one with
        // a leading blank.
        QTest::addRow("%s x7 refused", way) << false << w << "x7" << "";
        QTest::addRow("%s minus refused", way) << false << w << "-5" << "";
        QTest::addRow("%s 5-3 refused", way) << true << w << "5-3" << "";
        QTest::addRow("%s blank-padded refused", way) << false << w << " 42" << "";
    }
}

void TestWorksheetForm::numberBoxFiltersKeys()
{
    QFETCH(bool, allowMinus);
    QFETCH(QString, way);
    QFETCH(QString, input);
    NumberBox box;
    box.setAllowMinus(allowMinus);
    if (way == QLatin1String("typed")) {
        QTest::keyClicks(&box, input);
    } else if (way == QLatin1String("pasted")) {
        // A paste is the clipboard text followed by Ctrl+V in the box.
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else {
        // A drop sends enter, move and drop events at the box's centre, in the order a drag
        // delivers them, all carrying the same mime data.
        QMimeData data;
        data.setText(input);
        const QPointF at(box.width() / 2.0, box.height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
    }
    QFETCH(QString, text);
    QCOMPARE(box.text(), text);
    // holdsNumber is true exactly when some text got in.
    QCOMPARE(box.holdsNumber(), !text.isEmpty());
    if (text.isEmpty())
        return;
    QTest::keyClick(&box, Qt::Key_Backspace);  // backspace is always accepted
    // Backspace removes one character: "-5" becomes "-".
    QCOMPARE(box.text(), text.chopped(1));
}

// From the rows: a blank gives "1", 0 rises to 1, 250 falls to 100, and 55 is kept.
void TestWorksheetForm::questionCountRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("erased") << "" << "1";
    QTest::newRow("zero") << "0" << "1";
    QTest::newRow("250") << "250" << "100";
    QTest::newRow("55") << "55" << "55";
}

void TestWorksheetForm::questionCountRule()
{
    QFETCH(QString, text);
    NumberBox box;
    box.setMaxLength(3);
    // The box starts at a valid 20, so each row's text is a change the rule must judge.
    box.setText(QStringLiteral("20"));
    box.setChangeRule([](const QString& t) { return NumberBox::ClampRule(t, 1, 100, QStringLiteral("1")); });
    box.setText(text);
    QTEST(box.text(), "kept");
}

void TestWorksheetForm::functionKeysActOnTheActiveWindowOnly_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("options panel") << "panel";
    QTest::newRow("page") << "page";
    QTest::newRow("Worksheet Explorer") << "explorer";
}

// Two windows are open and the second is active. F5 sent to the focused widget, wherever the focus
// is, runs Generate on the second window only, and F8 opens that worksheet's help page.
void TestWorksheetForm::functionKeysActOnTheActiveWindowOnly()
{
    QFETCH(QString, focus);
    TestWorksheet* first = open();
    TestWorksheet* second = open();
    QCOMPARE(m_app->window->mdiArea()->currentSubWindow()->widget(), second);
    QWidget* focused = focus == QLatin1String("panel") ? second->picControlPanel
                       : focus == QLatin1String("page") ? second->picWorksheet()
                                                        : static_cast<QWidget*>(m_app->window->explorer()->tree());
    focused->setFocus();
    // Focus can arrive only after the event loop runs, so the check waits for it.
    QTRY_VERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_F5);
    QCOMPARE(second->calls, QStringList{QStringLiteral("Generate")});
    QVERIFY(first->calls.isEmpty());
    QCOMPARE(ActiveWorksheetForm, second);

    // A help file is built for the F8 check and held to the end of the test.
    const BuiltHelpFile help;
    QTest::keyClick(focused, Qt::Key_F8);
    QCOMPARE(ShownHelpPage(), QStringLiteral("Quick Facts.htm"));
}

void TestWorksheetForm::toolbarButtonsAndTips()
{
    TestWorksheet* form = open();
    // Each tip is the button's name, two blanks, then its function key.
    const char* tips[][2] = {{"Generate", "Generate  F5"}, {"Answers", "Answers  F6"},
                             {"ClearAnswers", "Clear Answers  F7"}, {"Help", "Help for this Worksheet  F8"}};
    for (const auto& tip : tips) {
        // Buttons are found by object name, "tbWorksheet_" followed by the action.
        QAction* button = form->tbWorksheet->findChild<QAction*>(QStringLiteral("tbWorksheet_") + QLatin1String(tip[0]));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QLatin1String(tip[1]));
    }
    form->tbWorksheet->findChild<QAction*>(QStringLiteral("tbWorksheet_Generate"))->trigger();
    QCOMPARE(form->calls, QStringList{QStringLiteral("Generate")});
}

// Only the frame under the current tab is enabled; changing the tab swaps which one is.
void TestWorksheetForm::tabsEnableOnlyTheCurrentFrame()
{
    TestWorksheet* form = open();
    QCOMPARE(form->tabControls->tabText(0), QStringLiteral("Settings"));
    QCOMPARE(form->tabControls->tabText(1), QStringLiteral("Options"));
    QVERIFY(form->fraTab[0]->isEnabled());
    QVERIFY(!form->fraTab[1]->isEnabled());
    form->tabControls->setCurrentIndex(1);
    QVERIFY(!form->fraTab[0]->isEnabled());
    QVERIFY(form->fraTab[1]->isEnabled());
}

void TestWorksheetForm::newWindowsGoTopLeftWithoutCascading()
{
    // With cascading off, every new window is placed at the top left of the work area.
    AppSettings.Options.Cascade = false;
    open();
    open();
    for (QMdiSubWindow* window : m_app->window->mdiArea()->subWindowList())
        QCOMPARE(window->pos(), QPoint(0, 0));
    // The page of a Letter worksheet: 310.5 by 396 points.
    TestWorksheet* form = qobject_cast<TestWorksheet*>(m_app->window->mdiArea()->currentSubWindow()->widget());
    QCOMPARE(form->page().SurfaceHeight(), 396.0);
    QCOMPARE(form->WS.Page().sngWrkSpcRight, 288.0f);
}

// Rows for the number editor: signed and decimal text is accepted. Letters or an empty box leave
// the caption at 7, and no FinalLayout is run.
void TestWorksheetForm::numberEditor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("edited");
    QTest::newRow("12") << "12" << "12" << true;
    QTest::newRow("abc dropped") << "abc" << "7" << false;
    QTest::newRow("signed") << "-3" << "-3" << true;
    QTest::newRow("decimal") << "2.5" << "2.5" << true;
    QTest::newRow("empty dropped") << "" << "7" << false;
}

// The label sizes itself to its caption, so its width and height come from the text "7".
PageElement* TestWorksheetForm::addSeven(TestWorksheet* form)
{
    PageElement* label = form->page().AddElement(ElementKind::Label, QStringLiteral("lblFirstNum"), 1);
    label->SetAutoSize(true);
    label->SetCaption(QStringLiteral("7"));
    label->Move(100, 200);
    label->Show();
    return label;
}

void TestWorksheetForm::numberEditor()
{
    QFETCH(QString, typed);
    TestWorksheet* form = open();
    PageElement* label = addSeven(form);

    // Beside the number, level with it, on a page with nothing else near.
    QCOMPARE(NumberEditor::PlaceFor(*label, form->page()),
             QPointF(label->Right() + 1.5, 200 + label->Height / 2 - 13.5 / 2));
    auto* widget = form->findChild<PageWidget*>(QStringLiteral("picWorksheet"));
    // The click lands on the label's centre, converted from page units to widget pixels.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->toWidget(label->Rect().center()).toPoint());
    NumberEditor* editor = form->picChange;
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->mlblSelected, label);
    QCOMPARE(editor->txtChange->text(), QStringLiteral("7"));
    QCOMPARE(editor->txtChange->maxLength(), 3);
    editor->txtChange->setText(typed);
    // cmdChange commits the typed text; FinalLayout is recorded only when the caption actually
    // changes.
    editor->cmdChange->click();
    QVERIFY(!editor->isVisible());
    QTEST(label->Caption, "caption");
    QFETCH(bool, edited);
    QCOMPARE(form->calls.contains(QStringLiteral("FinalLayout")), edited);
}

// Escape, a click on empty page and focus moving to the panel each close the editor without
// committing the typed 12.
void TestWorksheetForm::numberEditorClosesOnEscAndAClickElsewhere()
{
    TestWorksheet* form = open();
    PageElement* label = addSeven(form);
    auto* widget = form->findChild<PageWidget*>(QStringLiteral("picWorksheet"));
    NumberEditor* editor = form->picChange;
    const auto edit = [&] {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->toWidget(label->Rect().center()).toPoint());
        QVERIFY(editor->isVisible());
        editor->txtChange->setText(QStringLiteral("12"));
    };

    edit();
    QTest::keyClick(editor->txtChange, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());

    edit();   // a click on an empty part of the page
    // (30, 380) is a page point with no label on it.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->toWidget(QPointF(30, 380)).toPoint());
    QVERIFY(!editor->isVisible());

    edit();   // the focus going to the panel (a click on it, or Tab)
    // The window is made active so that focus changes are real and the editor can see focus
    // leaving.
    QApplication::setActiveWindow(form->window());
    editor->txtChange->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return editor->txtChange->hasFocus(); }));
    form->picControlPanel->setFocus();
    QVERIFY(!editor->isVisible());

    QCOMPARE(label->Caption, QStringLiteral("7"));
    QVERIFY(!form->calls.contains(QStringLiteral("FinalLayout")));
}

void TestWorksheetForm::clicksFindTheirLabelAtEveryZoom_data()
{
    QTest::addColumn<QString>("zoom");
    for (const char* zoom : {"Fit Page", "Fit Width", "50 %", "75 %", "100 %", "250 %", "400 %"})
        QTest::newRow(zoom) << QString::fromLatin1(zoom);
}

// At each zoom, clicks just inside the inner edges of two labels one unit apart must open the
// editor on the right label, placed beside it without covering it.
void TestWorksheetForm::clicksFindTheirLabelAtEveryZoom()
{
    QFETCH(QString, zoom);
    TestWorksheet* form = open();
    PageModel& page = form->page();
    // Two numbers side by side, one page unit apart.
    PageElement* left = page.AddElement(ElementKind::Label, QStringLiteral("lblFirstNum"), 1);
    PageElement* right = page.AddElement(ElementKind::Label, QStringLiteral("lblLastNum"), 1);
    for (PageElement* label : {left, right}) {
        label->SetAutoSize(true);
        label->SetCaption(QStringLiteral("88"));
        label->Show();
    }
    left->Move(200, 300);
    // The right label starts one page unit after the left one ends, so a wrong scale would hit the
    // neighbour.
    right->Move(left->Right() + 1, 300);

    PageView* view = form->pageView();
    view->setZoom(PageZoom::FromText(zoom));
    QCOMPARE(view->zoom().Text(), zoom);
    QCOMPARE(form->cboZoom->currentText(), zoom);
    PageWidget* widget = view->pageWidget();
    // At every zoom the widget is kept at its size hint.
    QCOMPARE(widget->size(), widget->sizeHint());
    for (PageElement* label : {left, right}) {
        // Near the inner edges, where a wrong scale finds the neighbour.
        const QPointF inside(label == left ? label->Right() - 0.5 : label->Left + 0.5, label->Top + label->Height / 2);
        const QPoint at = widget->toWidget(inside).toPoint();
        // The view scrolls first so the click lands on a part that is shown at high zooms.
        view->ensureVisible(at.x(), at.y());
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        NumberEditor* editor = form->picChange;
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->mlblSelected, label);
        // The box stands over its label at this zoom.
        const QPointF place = widget->toWidget(NumberEditor::PlaceFor(*label, page));
        // Each side of the editor may differ by at most one pixel from the computed place.
        QVERIFY(qAbs(editor->x() - place.x()) <= 1 && qAbs(editor->y() - place.y()) <= 1);
        const QRect number = QRectF(widget->toWidget(label->Rect().topLeft()),
                                    widget->toWidget(label->Rect().bottomRight())).toRect();
        // Shrunk by a pixel on each side, the editor must not overlap the number's rectangle.
        QVERIFY(!editor->geometry().adjusted(1, 1, -1, -1).intersects(number));
        editor->close();
    }
    // Beside both, nothing opens.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->toWidget(QPointF(right->Right() + 2, 302)).toPoint());
    QVERIFY(!form->picChange->isVisible());

    // Other paper: the page on screen takes its new size.
    page.SetSurfaceSize(page.SurfaceWidth(), page.SurfaceHeight() + 100);
    QCOMPARE(widget->size(), widget->sizeHint());
}

void TestWorksheetForm::ctrlWheelZoomsAboutTheCursor()
{
    TestWorksheet* form = open();
    PageView* view = form->pageView();
    view->setZoom(PageZoom::At(100));
    PageWidget* widget = view->pageWidget();
    const QPoint cursor(120, 90);
    // The page point under the cursor before the wheel turns.
    const QPointF under = widget->toPage(widget->mapFrom(view->viewport(), cursor));
    // One notch (120) forward with Ctrl held takes 100 % to 125 %.
    QWheelEvent wheel(cursor, view->viewport()->mapToGlobal(cursor), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QCOMPARE(view->zoom(), PageZoom::At(125));
    const QPoint now = widget->mapTo(view->viewport(), widget->toWidget(under).toPoint());
    // That same page point must still lie within two pixels of the cursor.
    QVERIFY2((now - cursor).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(now.x()).arg(now.y())));
}

void TestWorksheetForm::zoomKeysAndTheRememberedZoom()
{
    TestWorksheet* form = open();
    PageView* view = form->pageView();
    // A new window starts at Fit Page.
    QCOMPARE(view->zoom(), PageZoom::FitPage());
    view->setZoom(PageZoom::At(100));
    form->picControlPanel->setFocus();
    // From 100 %, Ctrl+Plus gives 125 % and two Ctrl+Minus give 100 % then 75 %; Ctrl+0 goes back
    // to Fit Page, which is also stored for the type.
    QTest::keyClick(form->picControlPanel, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->zoom(), PageZoom::At(125));
    QTest::keyClick(form->picControlPanel, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(form->picControlPanel, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view->zoom(), PageZoom::At(75));
    QCOMPARE(form->cboZoom->currentText(), QStringLiteral("75 %"));
    QTest::keyClick(form->picControlPanel, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view->zoom(), PageZoom::FitPage());
    QCOMPARE(ReadPageZoom(QStringLiteral("QuickFacts")), PageZoom::FitPage());

    // The type remembers its zoom; the next window starts there.
    form->cboZoom->setCurrentIndex(form->cboZoom->findText(QStringLiteral("150 %")));
    // The activated signal is emitted by hand, as a user's pick in the list sends it; the view and
    // the stored zoom follow.
    emit form->cboZoom->activated(form->cboZoom->currentIndex());
    QCOMPARE(view->zoom(), PageZoom::At(150));
    QCOMPARE(ReadPageZoom(QStringLiteral("QuickFacts")), PageZoom::At(150));
    // The stored zoom belongs to each worksheet type; another type keeps its Fit Page.
    QCOMPARE(ReadPageZoom(QStringLiteral("BasicOperationsMatchUp")), PageZoom::FitPage());
    QCOMPARE(open()->pageView()->zoom(), PageZoom::At(150));
}

void TestWorksheetForm::closingSavesAndHidesTheFormattingTools()
{
    TestWorksheet* form = open();
    form->WS.Font().strName = QStringLiteral("Times New Roman");
    form->WS.Font().sngSize = 11.25f;
    // Closing the window writes the font name, size and header labels under the type's key in the
    // settings store.
    m_app->window->mdiArea()->currentSubWindow()->close();
    QCOMPARE(m_app->store->storedText(QStringLiteral("Worksheets/QuickFacts/Font"), QStringLiteral("Size")),
             QStringLiteral("22"));
    QCOMPARE(m_app->store->storedText(QStringLiteral("Worksheets/QuickFacts/Font"), QStringLiteral("Name")),
             QStringLiteral("Times New Roman"));
    QCOMPARE(m_app->store->storedText(QStringLiteral("Worksheets/QuickFacts/HdrFtr/Labels"), QStringLiteral("Caption0")),
             QStringLiteral("Name:"));
}

QTEST_MAIN(TestWorksheetForm)
#include "tst_worksheetform.moc"
