/*
 * Runs the Quick Facts worksheet window through Qt Test, each test starting from a main window the
 * fixture starts and opening a fresh worksheet with open(). Tests drive the form's controls, keys
 * and page with simulated clicks. They then check the page model's labels, the worksheet's stored
 * settings, or images grabbed from widgets. init seeds the random generator with a fixed value
 * before the fixture starts, so generated questions are repeatable, and cleanup drops the fixture
 * after every test. checkAnswers is the shared check that recomputes each shown question from its
 * two number labels and its operation tag.
 */
#include "app/formattingcontrols.h"
#include "app/mainwindow.h"
#include "app/worksheetexplorer.h"
#include "diagnostics/trace.h"
#include "settings/registrysettings.h"
#include "app/worksheetregistry.h"
#include "page/pagetag.h"
#include "page/pagezoom.h"
#include "page/ui/pageview.h"
#include "page/ui/pagewidget.h"
#include "settings/fontsizes.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "support/clickbutton.h"
#include "support/mainwindowfixture.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/numbereditor.h"
#include "worksheets/ui/quickfactsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// Qt Test runs each private slot as a test, calling init before it and cleanup after it, so no
// window or setting made by one test reaches the next through the fixture.
class TestQuickFactsForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newWindowShowsDefaultQuestions();
    void everyAnswerOnAFullPageIsRight();
    void valueSetsStayNonEmpty();
    void tickedNumbersStandOut();
    void numberEditorRecomputesTheAnswer();
    void enterAppliesTheQuestionCount();
    void numberEditorCoversNoOtherQuestion_data();
    void numberEditorCoversNoOtherQuestion();
    void fitNoticeAppliesTheLargestSizeThatFits();
    void lookIsRememberedForTheNextWindow();
    void traceLinesWhenTracingIsOn();
    void pageShowsEveryChangeAtTheNextPaint_data();
    void pageShowsEveryChangeAtTheNextPaint();

private:
    QuickFactsForm* open();
    static void checkAnswers(QuickFactsForm* form);

    // Owned here and rebuilt for every test; tests reach the main window, its formatting controls
    // and the explorer through it.
    std::unique_ptr<MainWindowFixture> m_app;
};

void TestQuickFactsForm::init()
{
    m_app = std::make_unique<MainWindowFixture>();
    // Seeding before the fixture starts means the questions drawn when a worksheet opens come out
    // the same on every run.
    SeedRandom(11);
    RegisterWorksheetWindows();
    // Worksheet windows must be registered before start, as open() later loads one by its
    // registered name.
    QVERIFY(m_app->start());
}

void TestQuickFactsForm::cleanup()
{
    // Destroying the fixture after each test means the next one begins with a window built anew in
    // init.
    m_app.reset();
}

QuickFactsForm* TestQuickFactsForm::open()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    // qobject_cast gives null when the active worksheet is some other form type.
    return qobject_cast<QuickFactsForm*>(m_app->currentWorksheet());
}

// Every shown question's answer label holds the true result.
void TestQuickFactsForm::checkAnswers(QuickFactsForm* form)
{
    PageModel& page = form->page();
    // Question labels are numbered from 1, and only the first intQuestions of them are checked;
    // rows past that count may exist but are hidden.
    for (int i = 1; i <= form->WS.Page().intQuestions; ++i) {
        const PageElement& first = page.label(QStringLiteral("lblFirstNum"), i);
        const long long a = first.Caption.toLongLong();
        const long long b = page.label(QStringLiteral("lblLastNum"), i).Caption.toLongLong();
        // The operation is stored as a tag on the first-number label, not on the answer label.
        const QString operation = GetTagValue(first, QStringLiteral("Operation"));
        long long expected = 0;
        if (operation == QLatin1String("Addition"))
            expected = a + b;
        else if (operation == QLatin1String("Subtraction"))
            expected = a - b;
        else if (operation == QLatin1String("Multiplication"))
            expected = a * b;
        else {
            // Any operation other than the three above must be Division, or the comparison fails
            // and ends the check.
            QCOMPARE(operation, QStringLiteral("Division"));
            // Division questions must divide exactly: 12 and 4 pass and give 3, while 13 and 4
            // fail here before any answer is compared.
            QCOMPARE(a % b, 0LL);
            expected = a / b;
        }
        const PageElement& answer = page.label(QStringLiteral("lblAnswer"), i);
        QCOMPARE(answer.Caption.toLongLong(), expected);
        // Answers are compared and required to be visible, so this check only holds after the
        // answer key has been shown.
        QVERIFY(answer.Visible);
    }
}

void TestQuickFactsForm::newWindowShowsDefaultQuestions()
{
    QuickFactsForm* form = open();
    QCOMPARE(ActiveWorksheetForm->caption(), QStringLiteral("Quick Facts 1"));
    QCOMPARE(form->WS.Page().intQuestions, int16_t(20));
    QCOMPARE(form->controls.txtQuestions->text(), QStringLiteral("20"));
    // The limit box holds 17 choices and starts on "No Limit".
    QCOMPARE(form->controls.cboLimitSums->count(), 17);
    QCOMPARE(form->controls.cboLimitSums->currentText(), QStringLiteral("No Limit"));
    QVERIFY(form->controls.optNumbering[1]->isChecked());
    PageModel& page = form->page();
    QVERIFY(page.label(QStringLiteral("lblFirstNum"), 20).Visible);
    // Row 21 exists but stays hidden while only 20 questions are asked.
    QVERIFY(!page.label(QStringLiteral("lblFirstNum"), 21).Visible);
    // A new worksheet starts with its answers hidden.
    QVERIFY(!page.label(QStringLiteral("lblAnswer"), 1).Visible);
    QVERIFY(!IsLoading);
    QVERIFY(m_app->window->formatting()->controlsVisible());
}

void TestQuickFactsForm::everyAnswerOnAFullPageIsRight()
{
    QuickFactsForm* form = open();
    for (QCheckBox* operation : form->controls.chkOperations)
        operation->setChecked(true);
    form->controls.txtQuestions->setText(QStringLiteral("100"));
    // Index 1 is the Options tab, which holds the orientation choice clicked next.
    form->tabControls->setCurrentIndex(1);
    // Orientation 1 is horizontal, and laying out 100 questions that way puts 4 on each row.
    ClickButton(form->controls.optOrientation[1]);  // regenerates
    QCOMPARE(form->WS.Page().intQuestions, int16_t(100));
    QCOMPARE(form->WS.Page().intQuestionsPerRow, int16_t(4));
    // Keys go to the control panel only once it has focus, so F6 and F7 below reach the form's
    // handlers.
    form->picControlPanel->setFocus();
    // F6 shows the answer key: every answer label and the second answer-key image become visible.
    QTest::keyClick(form->picControlPanel, Qt::Key_F6);
    checkAnswers(form);
    QVERIFY(form->page().image(QStringLiteral("imgAnswerKey2")).Visible);
    // F7 hides the answers again.
    QTest::keyClick(form->picControlPanel, Qt::Key_F7);
    QVERIFY(!form->page().label(QStringLiteral("lblAnswer"), 1).Visible);
}

void TestQuickFactsForm::valueSetsStayNonEmpty()
{
    QuickFactsForm* form = open();
    QuickFactsControls& c = form->controls;
    // "None" clears every first-number box but 0, since the set of allowed values is never left
    // empty.
    QTest::mouseClick(c.cmdNoneTopNum, Qt::LeftButton);
    QCOMPARE(QuickFactsControls::ticked(c.chkFirstNum), QList<int>{0});
    ClickButton(c.chkFirstNum[0]);  // the last ticked box stays ticked
    QCOMPARE(QuickFactsControls::ticked(c.chkFirstNum), QList<int>{0});
    QTest::mouseClick(c.cmdAllTopNumC, Qt::LeftButton);
    // The "All" button for group C leaves 11 boxes ticked, counting the 0 kept from before.
    QCOMPARE(QuickFactsControls::ticked(c.chkFirstNum).size(), 11);
    // By default only this operation is ticked, so clicking it cannot untick it.
    ClickButton(c.chkOperations[0]);  // the only operation stays
    QVERIFY(c.chkOperations[0]->isChecked());
    for (int i = 1; i <= 20; ++i) {
        const int first = form->page().label(QStringLiteral("lblFirstNum"), i).Caption.toInt();
        // The regenerated page draws first numbers only from the ticked set: 0, or values of 11
        // and up.
        QVERIFY(first == 0 || first >= 11);
    }
}

// A ticked number shows blue behind its digits, an unticked one the
// panel's own face, in every window; a click changes the look with the tick.
void TestQuickFactsForm::tickedNumbersStandOut()
{
    // Counts pixels whose blue exceeds red by more than 60: (30, 90, 200) counts, while a grey
    // (200, 200, 200) does not.
    const auto bluePixels = [](QPushButton* box) {
        const QImage face = box->grab().toImage();
        int blue = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QColor c = face.pixelColor(x, y);
                blue += c.blue() > c.red() + 60 ? 1 : 0;
            }
        return blue;
    };
    // Two windows in turn show the look is set up in each new window, not only the first.
    for (int window = 0; window < 2; ++window) {
        QuickFactsForm* form = open();
        QuickFactsControls& c = form->controls;
        QPushButton* one = c.chkFirstNum[1];
        QPushButton* fifteen = c.chkFirstNum[15];
        // By default number 1 is ticked and 15 is not.
        QVERIFY(one->isChecked() && !fifteen->isChecked());
        const int facePixels = one->width() * one->height();
        // More than a third of the box's area must be blue to count as the ticked look.
        QVERIFY2(bluePixels(one) > facePixels / 3, "a ticked number is blue");
        QCOMPARE(bluePixels(fifteen), 0);
        ClickButton(one);
        ClickButton(fifteen);
        QCOMPARE(bluePixels(one), 0);
        QVERIFY(bluePixels(fifteen) > facePixels / 3);
    }
}

void TestQuickFactsForm::numberEditorRecomputesTheAnswer()
{
    QuickFactsForm* form = open();
    PageModel& page = form->page();
    PageElement& first = page.label(QStringLiteral("lblFirstNum"), 1);
    auto* widget = form->findChild<PageWidget*>(QStringLiteral("picWorksheet"));
    // Page rectangles are in page coordinates; toWidget maps the label's centre to the point to
    // click on the widget.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->toWidget(first.Rect().center()).toPoint());
    NumberEditor* editor = form->picChange;
    QVERIFY(editor->isVisible());
    editor->txtChange->setText(QStringLiteral("999"));
    QTest::keyClick(editor->txtChange, Qt::Key_Return);
    // Return applies the typed value to the clicked label.
    QCOMPARE(first.Caption, QStringLiteral("999"));
    const int second = page.label(QStringLiteral("lblLastNum"), 1).Caption.toInt();
    // The first question starts as addition, so its answer becomes 999 plus the unchanged second
    // number.
    QCOMPARE(page.label(QStringLiteral("lblAnswer"), 1).Caption, QString::number(999 + second));

    // 999 x 999 is beyond 16 bits and still right.
    SetTagValue(first, QStringLiteral("Operation"), QStringLiteral("Multiplication"));
    PageElement& last = page.label(QStringLiteral("lblLastNum"), 1);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->toWidget(last.Rect().center()).toPoint());
    editor->txtChange->setText(QStringLiteral("999"));
    // The Change button applies the value the same way Return does.
    editor->cmdChange->click();
    // 999 times 999 is 998001.
    QCOMPARE(page.label(QStringLiteral("lblAnswer"), 1).Caption, QStringLiteral("998001"));

    // "32 | 8" with its divisor made 5 no longer divides exactly.
    SetTagValue(first, QStringLiteral("Operation"), QStringLiteral("Division"));
    first.SetCaption(QStringLiteral("32"));
    last.SetCaption(QStringLiteral("8"));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->toWidget(last.Rect().center()).toPoint());
    // The editor keeps a pointer to the label it was opened on, which is the one a change is
    // written to.
    QCOMPARE(editor->mlblSelected, &last);
    editor->txtChange->setText(QStringLiteral("5"));
    editor->cmdChange->click();
    // 32 divided by 5 is 6 with 2 left over, written as "6 R2".
    QCOMPARE(page.label(QStringLiteral("lblAnswer"), 1).Caption, QStringLiteral("6 R2"));

    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->toWidget(first.Rect().center()).toPoint());
    editor->txtChange->setText(QStringLiteral("abc"));
    editor->cmdChange->click();
    // Text that is not a number leaves the caption as it was, and the editor still closes.
    QCOMPARE(first.Caption, QStringLiteral("32"));
    QVERIFY(!editor->isVisible());
}

void TestQuickFactsForm::enterAppliesTheQuestionCount()
{
    QuickFactsForm* form = open();
    NumberBox* count = form->controls.txtQuestions;
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("35"));
    // Typed digits only change the box's text; the page keeps its 20 questions until Return.
    QCOMPARE(form->WS.Page().intQuestions, int16_t(20));   // typing alone draws nothing
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(form->WS.Page().intQuestions, int16_t(35));
    QVERIFY(form->page().label(QStringLiteral("lblFirstNum"), 35).ShownOnPage());
}

void TestQuickFactsForm::numberEditorCoversNoOtherQuestion_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("questions");
    // Orientation 0 is vertical and 1 horizontal; each row pairs one with a question count.
    QTest::newRow("vertical, 20") << 0 << "20";
    QTest::newRow("vertical, 50") << 0 << "50";
    QTest::newRow("horizontal, 20") << 1 << "20";
    QTest::newRow("horizontal, 40") << 1 << "40";
}

void TestQuickFactsForm::numberEditorCoversNoOtherQuestion()
{
    QFETCH(int, orientation);
    QFETCH(QString, questions);
    QuickFactsForm* form = open();
    form->controls.txtQuestions->setText(questions);
    ClickButton(form->controls.optOrientation[orientation]);
    PageModel& page = form->page();
    const QRectF surface(0, 0, page.SurfaceWidth(), page.SurfaceHeight());
    // For every shown question, both of its numbers are checked, as either can open the editor.
    for (int i = 1; i <= form->WS.Page().intQuestions; ++i) {
        for (const QString& name : {QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum")}) {
            const PageElement& number = page.label(name, i);
            // The editor's box is placed by PlaceFor and has a fixed size, so its rectangle can be
            // worked out without opening it.
            const QRectF box(NumberEditor::PlaceFor(number, page),
                             QSizeF(NumberEditor::BoxWidth, NumberEditor::BoxHeight));
            // The box must lie wholly on the page surface and must not cover the number being
            // edited.
            QVERIFY(surface.contains(box));
            QVERIFY(!box.intersects(number.Rect()));
            for (const PageElement* other : page.Elements()) {
                // Only shown labels with text belonging to other questions count; labels of the
                // same question, such as its answer, may be covered.
                if (other->Kind != ElementKind::Label || !other->ShownOnPage() || other->Caption.isEmpty() ||
                    other->Index == i)
                    continue;
                QVERIFY2(!box.intersects(other->Rect()),
                         qPrintable(QStringLiteral("%1(%2) covers %3(%4)")
                                        .arg(name).arg(i).arg(other->Name).arg(other->Index)));
            }
        }
    }
}

void TestQuickFactsForm::fitNoticeAppliesTheLargestSizeThatFits()
{
    QuickFactsForm* form = open();
    // QTRY_VERIFY retries until a timeout, so a notice shown or hidden later than the call still
    // passes.
    QTRY_VERIFY(form->fraFitNotice->isHidden());
    form->controls.txtQuestions->setText(QStringLiteral("100"));
    // 100 questions at the default size 16 do not fit, and the notice offers the largest size that
    // does, 12.
    form->Generate();
    QTRY_VERIFY(!form->fraFitNotice->isHidden());
    QCOMPARE(form->lblFitNotice->text(), QStringLiteral("These 100 questions do not fit at size 16. Use size 12."));
    QCOMPARE(form->cmdFitSize->text(), QStringLiteral("Use size 12"));
    // The notice changes nothing by itself.
    QCOMPARE(form->WS.Font().sngSize, DisplaySizeToPageSize(QStringLiteral("16")));
    QVERIFY(!form->document().Fit().Fits);

    QTest::mouseClick(form->cmdFitSize, Qt::LeftButton);
    // As if chosen in the size box: the box shows it, the page is laid out.
    QCOMPARE(m_app->window->formatting()->cboFontSize->currentText(), QStringLiteral("12"));
    QCOMPARE(form->WS.Font().sngSize, DisplaySizeToPageSize(QStringLiteral("12")));
    QCOMPARE(form->page().label(QStringLiteral("lblFirstNum"), 1).Font.Size,
             double(DisplaySizeToPageSize(QStringLiteral("12"))));
    QVERIFY(form->document().Fit().Fits);
    QTRY_VERIFY(form->fraFitNotice->isHidden());
}

void TestQuickFactsForm::lookIsRememberedForTheNextWindow()
{
    QuickFactsForm* form = open();
    FormattingControls* f = m_app->window->formatting();
    const int times = f->cboFonts->findText(QStringLiteral("Times New Roman"));
    f->cboFonts->setCurrentIndex(times);
    // Setting the index alone does not emit activated, which is the signal the formatting handlers
    // act on, so it is emitted by hand.
    emit f->cboFonts->activated(times);
    const int size22 = f->cboFontSize->findText(QStringLiteral("22"));
    f->cboFontSize->setCurrentIndex(size22);
    emit f->cboFontSize->activated(size22);
    form->tabControls->setCurrentIndex(1);
    ClickButton(form->controls.optNumbering[2]);
    QCOMPARE(form->page().label(QStringLiteral("lblFirstNum"), 1).Font.Name, QStringLiteral("Times New Roman"));
    // A displayed size of 22 is stored on the page as 11.25.
    QCOMPARE(form->page().label(QStringLiteral("lblFirstNum"), 1).Font.Size, 11.25);
    m_app->window->mdiArea()->currentSubWindow()->close();
    // Deleting the closed window now, before the next open, means the next window takes its look
    // from what was saved, not from a live form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QuickFactsForm* next = open();
    QCOMPARE(next->WS.Font().strName, QStringLiteral("Times New Roman"));
    QCOMPARE(next->WS.Font().sngSize, 11.25f);
    QCOMPARE(next->WS.Page().intNumbering, int16_t(2));
    QVERIFY(next->controls.optNumbering[2]->isChecked());
    // The size box still shows 22 for the new window.
    QCOMPARE(f->cboFontSize->currentText(), QStringLiteral("22"));
    QCOMPARE(next->page().label(QStringLiteral("lblHdrFtr"), 7).Caption, AppSettings.Options.CR);
}

void TestQuickFactsForm::traceLinesWhenTracingIsOn()
{
    GetFolders();
    // Tracing is on only around the click, so the log holds the lines written while the worksheet
    // loads.
    TraceOn = true;
    QTreeWidget* tree = m_app->window->explorer()->tree();
    // The parent node is expanded so the Quick Facts leaf has a visible rectangle to click.
    m_app->window->explorer()->node(QStringLiteral("NumberOperations"))->setExpanded(true);
    QTreeWidgetItem* leaf = m_app->window->explorer()->node(QStringLiteral("QuickFacts"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(leaf).center());
    TraceOn = false;
    QFile log(TraceLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Log lines end in CR LF, so splitting on that pair gives one entry per line.
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QStringLiteral("\r\n"));
    // The first four lines must appear in this order; the two lines checked after them may appear
    // anywhere.
    QCOMPARE(lines.mid(0, 4), (QStringList{"Procedure: LoadWorksheetSelection", "Procedure: LoadNewWorksheet 1",
                                           "Procedure: LoadNewWorksheet 2", "Procedure: FormLoad 1"}));
    QVERIFY(lines.contains(QStringLiteral("Procedure: LoadWorksheet 11")));
    QVERIFY(lines.contains(QStringLiteral("Procedure: FormActivate 3")));
}

void TestQuickFactsForm::pageShowsEveryChangeAtTheNextPaint_data()
{
    QTest::addColumn<int>("change");
    // Each row picks a change for the switch below: 0 an option, 1 the zoom, 2 the answer key.
    QTest::newRow("an option") << 0;
    QTest::newRow("the zoom") << 1;
    QTest::newRow("the answer key") << 2;
}

void TestQuickFactsForm::pageShowsEveryChangeAtTheNextPaint()
{
    // The window keeps the page it painted: what changes the page must be
    // on screen at the very next paint, as a widget that kept nothing
    // draws it.
    QFETCH(int, change);
    QuickFactsForm* form = open();
    // Processing events lets the new window activate and paint before the first grab.
    QCoreApplication::processEvents();  // activated and painted
    auto* shown = form->findChild<PageWidget*>(QStringLiteral("picWorksheet"));
    QVERIFY(shown);
    // Without focus, the shown widget paints like the fresh one below, which never has focus.
    shown->clearFocus();
    const QImage before = shown->grab().toImage();
    switch (change) {
    case 0:
        form->tabControls->setCurrentIndex(1);  // the Options tab
        form->controls.chkAnswerLine->click();
        break;
    case 1: form->pageView()->setZoom(PageZoom::At(150)); break;
    case 2: form->Answers(); break;
    }
    const QImage after = shown->grab().toImage();
    // A new widget on the same page model, with the same palette, zoom and size, draws the page
    // from scratch; the grabbed window must match it and differ from before the change.
    PageWidget fresh(&form->page());
    fresh.setPalette(shown->palette());
    fresh.setZoom(shown->zoom());
    fresh.resize(shown->size());
    QVERIFY(after == fresh.grab().toImage());
    QVERIFY(after != before);
}

// QTEST_MAIN supplies main, which creates the application object and runs every test slot.
QTEST_MAIN(TestQuickFactsForm)
#include "tst_quickfactsform.moc"
