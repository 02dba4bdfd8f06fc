// The program by keyboard alone: the focus mark across a sheet's
// questions, what assistive technology is told as it moves, Enter on a
// number, and a run from the Explorer to an exported PDF with key presses
// only.

#include "app/mainwindow.h"
#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "page/ui/pageview.h"
#include "page/ui/pagewidget.h"
#include "support/mainwindowfixture.h"
#include "support/pdftext.h"
#include "worksheets/questionstops.h"
#include "worksheets/readingorder.h"
#include "worksheets/tables/numbertabledocument.h"
#include "worksheets/ui/numbereditor.h"
#include "worksheets/ui/worksheetform.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// A key press where the keyboard focus is now, as a user's would land.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A popup menu or a dialog over the window takes the keys.
    QWidget* target = QApplication::activePopupWidget();
    if (QWidget* dialog = target ? nullptr : QApplication::activeModalWidget())
        target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    if (!target)
        target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Tab until the focus reaches what wanted picks; false after a round of
// the window without reaching it.
bool TabTo(const std::function<bool(QWidget*)>& wanted)
{
    QStringList passed;
    for (int i = 0; i < 200; ++i) {
        if (QApplication::focusWidget() && wanted(QApplication::focusWidget()))
            return true;
        passed << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + QLatin1Char(':') +
                                                     QLatin1String(QApplication::focusWidget()->metaObject()->className())
                                               : QStringLiteral("none"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    qWarning() << "Tab went through" << passed.mid(0, 80);
    return false;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrowKeysMoveAcrossTheQuestions();
    void enterOnANumberEditsIt_data();
    void enterOnANumberEditsIt();
    void theFocusMarkIsTheScreensAlone();
    void arrowKeysMoveAcrossATable_data();
    void arrowKeysMoveAcrossATable();
    void fromTheExplorerToAPdfByKeysAlone();

private:
    // A sheet of the type (Quick Facts unless said) with the page focused
    // from the keyboard.
    WorksheetForm* focusedSheet(const QString& type = QStringLiteral("QuickFacts"));

    std::unique_ptr<MainWindowFixture> m_app;
};

void TestKeyboard::init()
{
    m_app = std::make_unique<MainWindowFixture>();
    RegisterWorksheetWindows();
    QVERIFY(m_app->start());
    QApplication::setActiveWindow(m_app->window.get());
}

void TestKeyboard::cleanup()
{
    m_app.reset();
}

WorksheetForm* TestKeyboard::focusedSheet(const QString& type)
{
    WorksheetForm* form = LoadNewWorksheet(type);
    if (!form)
        return nullptr;
    QCoreApplication::processEvents();
    PageWidget* page = form->pageView()->pageWidget();
    if (!TabTo([page](QWidget* w) { return w == page; }))
        return nullptr;
    return form;
}

void TestKeyboard::arrowKeysMoveAcrossTheQuestions()
{
    WorksheetForm* form = focusedSheet();
    QVERIFY2(form, "Tab does not reach the page");
    PageWidget* page = form->pageView()->pageWidget();
    const std::vector<QuestionStop> stops = QuestionStops(form->document());
    const QStringList lines = ReadingOrder(form->document());
    const int questions = int(form->document().QuestionRows().Rows.size());
    // Each question, and its two numbers.
    QCOMPARE(int(stops.size()), 3 * questions);
    QCOMPARE(page->focusStop(), 0);

    // Right walks every stop in reading order; at each, the page tells a
    // screen reader which line has the focus, and which part of it.
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(page);
    for (size_t i = 0; i < stops.size(); ++i) {
        if (i > 0)
            Press(Qt::Key_Right);
        QCOMPARE(page->focusStop(), int(i));
        QAccessibleInterface* focused = reading->focusChild();
        QVERIFY(focused);
        QVERIFY(focused->state().focused);
        QCOMPARE(reading->indexOfChild(focused), stops[i].Line);
        QCOMPARE(focused->text(QAccessible::Name), lines[stops[i].Line]);
        QCOMPARE(focused->text(QAccessible::Description), stops[i].Detail);
    }
    QVERIFY(lines[stops[0].Line].startsWith(QLatin1String("Question 1: ")));
    QVERIFY(lines[stops.back().Line].startsWith(QStringLiteral("Question %1: ").arg(questions)));
    QVERIFY(stops[1].Detail.contains(stops[1].Number->Caption));
    QVERIFY(!reading->child(stops[1].Line + 1)->state().focused);

    // The ends hold; Home, End and the other arrows.
    Press(Qt::Key_Right);
    QCOMPARE(page->focusStop(), int(stops.size()) - 1);
    Press(Qt::Key_Home);
    QCOMPARE(page->focusStop(), 0);
    Press(Qt::Key_Up);
    QCOMPARE(page->focusStop(), 0);
    Press(Qt::Key_Down);
    QCOMPARE(page->focusStop(), 1);
    Press(Qt::Key_End);
    QCOMPARE(page->focusStop(), int(stops.size()) - 1);
    Press(Qt::Key_Left);
    QCOMPARE(page->focusStop(), int(stops.size()) - 2);
}

void TestKeyboard::enterOnANumberEditsIt_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestKeyboard::enterOnANumberEditsIt()
{
    QFETCH(int, key);
    WorksheetForm* form = focusedSheet();
    QVERIFY(form);
    PageWidget* page = form->pageView()->pageWidget();
    const std::vector<QuestionStop> stops = QuestionStops(form->document());

    // On the question as a whole it does nothing.
    Press(key);
    QVERIFY(!form->picChange->isVisible());

    Press(Qt::Key_Right);   // the first number of question 1
    PageElement* number = stops[1].Number;
    QVERIFY(number);
    Press(key);
    QVERIFY(form->picChange->isVisible());
    QCOMPARE(form->picChange->mlblSelected, number);
    QVERIFY(form->picChange->txtChange->hasFocus());
    QTest::keyClicks(form->picChange->txtChange, QStringLiteral("9"));
    Press(Qt::Key_Return);
    QVERIFY(!form->picChange->isVisible());
    QCOMPARE(number->Caption, QStringLiteral("9"));
    QVERIFY(form->document().QuestionRows().Rows[0].Question.startsWith(QLatin1String("9 ")));
    // Back on the page where the number stands, to go on from there.
    QVERIFY(page->hasFocus());
    QCOMPARE(page->focusStop(), 1);
}

void TestKeyboard::theFocusMarkIsTheScreensAlone()
{
    WorksheetForm* form = LoadNewWorksheet(QStringLiteral("QuickFacts"));
    QVERIFY(form);
    PageWidget* page = form->pageView()->pageWidget();
    // A dark theme's highlight, unlike anything on the paper.
    QPalette dark = page->palette();
    const QColor highlight(0x3d, 0xae, 0xe9);
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Highlight, highlight);
    page->setPalette(dark);
    const auto marked = [&] {
        const QImage shot = page->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == highlight)
                    return true;
        return false;
    };
    const auto printed = [&] {
        const std::unique_ptr<PageModel> sheet = form->document().WorksheetPage();
        QImage image(400, 520, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderPage(painter, *sheet, PageRenderOptions());
        return image;
    };
    const QImage before = printed();
    QVERIFY(!marked());

    page->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return page->hasFocus(); }));
    QTest::keyClick(page, Qt::Key_Right);
    QVERIFY(marked());
    QCOMPARE(printed(), before);

    // Gone with the focus.
    form->picControlPanel->setFocus();
    QVERIFY(!marked());
}

void TestKeyboard::arrowKeysMoveAcrossATable_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("lastColumn");
    // The Tables' column 0 holds the row factors, its row 0 the column
    // factors.
    QTest::newRow("Tables") << QStringLiteral("MultiplicationTables") << 10;
    QTest::newRow("Hundred Table") << QStringLiteral("HundredTable") << 9;
}

void TestKeyboard::arrowKeysMoveAcrossATable()
{
    QFETCH(QString, type);
    QFETCH(int, lastColumn);
    WorksheetForm* form = focusedSheet(type);
    QVERIFY2(form, "Tab does not reach the page");
    PageWidget* page = form->pageView()->pageWidget();
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(page);
    const auto at = [page] {
        const PageFocusStop& stop = page->focusStops()[size_t(page->focusStop())];
        return QPoint(stop.Column, stop.Row);
    };
    // What a screen reader is told at each stop: the cell's words, and
    // where it is.
    const auto said = [&] {
        QAccessibleInterface* focused = reading->focusChild();
        return focused ? focused->text(QAccessible::Name) + QLatin1String(" | ") + focused->text(QAccessible::Description)
                       : QString();
    };
    QVERIFY(page->focusStop() >= 0);
    const QPoint start = at();
    QCOMPARE(start.y(), 0);

    // Down keeps the column, Right and Left keep the row; Home and End go
    // to the row's ends.
    Press(Qt::Key_Down);
    QCOMPARE(at(), start + QPoint(0, 1));
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    QCOMPARE(at(), start + QPoint(2, 1));
    Press(Qt::Key_Left);
    QCOMPARE(at(), start + QPoint(1, 1));
    Press(Qt::Key_Up);
    QCOMPARE(at(), start + QPoint(1, 0));
    Press(Qt::Key_Down);
    Press(Qt::Key_End);
    QCOMPARE(at(), QPoint(lastColumn, 1));
    Press(Qt::Key_Right);   // the edge holds
    QCOMPARE(at(), QPoint(lastColumn, 1));
    Press(Qt::Key_Home);
    QCOMPARE(at(), QPoint(0, 1));
    Press(Qt::Key_End);
    Press(Qt::Key_Left);    // a number, not a factor

    // Its number is read, then Enter hides it as a click would, and it
    // is read as blank.
    auto* table = dynamic_cast<NumberTableDocument*>(&form->document());
    QVERIFY(table);
    const PageElement* cell = form->document().FocusStops()[size_t(page->focusStop())].Number;
    QVERIFY(cell);
    const int k = cell->Index;
    PageElement& number = table->Number(k);
    QVERIFY(!table->IsHidden(k));
    QVERIFY2(said().startsWith(number.Caption + QLatin1String(" | ")), qPrintable(said()));
    Press(Qt::Key_Return);
    QVERIFY(table->IsHidden(k));
    QVERIFY2(said().startsWith(QLatin1String("blank | ")), qPrintable(said()));
    Press(Qt::Key_Space);
    QVERIFY(!table->IsHidden(k));
}

void TestKeyboard::fromTheExplorerToAPdfByKeysAlone()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("by keys.pdf"));
    m_app->dialogs->fileAnswers.enqueue(pdf);

    // The Explorer: Ctrl+W brings its tree the focus; the arrows reach
    // Quick Facts under its heading, Enter opens it.
    Press(Qt::Key_W, Qt::ControlModifier);
    QTreeWidget* tree = m_app->window->explorer()->tree();
    QVERIFY(tree->hasFocus());
    QTreeWidgetItem* quickFacts = m_app->window->explorer()->node(QStringLiteral("QuickFacts"));
    for (int i = 0; i < 100 && tree->currentItem() != quickFacts; ++i) {
        if (tree->currentItem() && tree->currentItem()->childCount() && !tree->currentItem()->isExpanded())
            Press(Qt::Key_Right);   // open the heading
        else
            Press(Qt::Key_Down);
    }
    QCOMPARE(tree->currentItem(), quickFacts);
    Press(Qt::Key_Return);
    auto* form = qobject_cast<WorksheetForm*>(m_app->currentWorksheet());
    QVERIFY(form);
    QCOMPARE(form->typeKey(), QStringLiteral("QuickFacts"));

    // The panel: Tab goes as the panel reads, so the number of questions at
    // its top left comes first; Enter applies it.
    QCOMPARE(QApplication::focusWidget(), form->picControlPanel);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtQuestions"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    Press(Qt::Key_Return);
    QCOMPARE(int(form->document().QuestionRows().Rows.size()), 12);

    // File, Export as PDF, by its letters; the dialog takes Enter.
    Press(Qt::Key_F, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    bool dialogShown = false;
    QTimer waitForDialog;
    waitForDialog.setInterval(10);
    connect(&waitForDialog, &QTimer::timeout, this, [&] {
        if (!QApplication::activeModalWidget())
            return;
        waitForDialog.stop();
        dialogShown = true;
        Press(Qt::Key_Return);
    });
    waitForDialog.start();
    Press(Qt::Key_D);
    QVERIFY(dialogShown);
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(pdf); }));

    QCOMPARE(m_app->dialogs->fileRequests.size(), 1);
    if (!HaveTool(QStringLiteral("pdftotext")))
        QSKIP("pdftotext is not installed");
    // The worksheet and its answer key after it, as the dialog offered.
    const PdfText text = ReadPdf(pdf);
    QCOMPARE(text.pages.size(), 2);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
