// The Match-Up window: its panel, its handlers and the page they drive.

#include "app/mainwindow.h"
#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "page/pagemodel.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "support/clickbutton.h"
#include "support/mainwindowfixture.h"
#include "worksheets/ui/matchupform.h"
#include "worksheets/ui/numberbox.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Returns one string per question 1..count, each the lblFirstNum caption followed directly by the
// lblLastNum caption; tests take it before and after an action and compare the lists to see
// whether the page was drawn again with new numbers.
QStringList FirstNumbers(PageModel& page, int count)
{
    QStringList captions;
    for (int i = 1; i <= count; ++i)
        captions << page.label(QStringLiteral("lblFirstNum"), i).Caption + page.label(QStringLiteral("lblLastNum"), i).Caption;
    return captions;
}

} // namespace

// Every test starts from a fresh fixture built in init and torn down in cleanup, so the seeded
// random stream and the registered worksheet windows are the same for each test.
class TestMatchUpForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void explorerOpensANewWorksheet();
    void countBoxesClampAsTyped();
    void basicFactsAndLimitsEnableTheirBoxes();
    void aBlankBoxInUseIsNamedOnGenerate();
    void tooManyQuestionsKeepThePage();
    void matchingStyleHidesTheKey();

private:
    MatchUpForm* open();
    std::unique_ptr<MainWindowFixture> m_app;
};

// The fixed seed makes the drawn numbers repeat from run to run, and the worksheet windows are
// registered before the application starts, so that the explorer and LoadNewWorksheet can find the
// Match-Up key.
void TestMatchUpForm::init()
{
    m_app = std::make_unique<MainWindowFixture>();
    SeedRandom(17);
    RegisterWorksheetWindows();
    QVERIFY(m_app->start());
}

void TestMatchUpForm::cleanup()
{
    // Destroys the window and its worksheets before the next init builds another.
    m_app.reset();
}

MatchUpForm* TestMatchUpForm::open()
{
    // qobject_cast gives null if the active worksheet is not a MatchUpForm, and the tests that use
    // the result dereference it without a check.
    LoadNewWorksheet(QStringLiteral("BasicOperationsMatchUp"));
    return qobject_cast<MatchUpForm*>(m_app->currentWorksheet());
}

void TestMatchUpForm::explorerOpensANewWorksheet()
{
    // The minus-sign choice is global; the scope guard puts it back even when a failed check
    // returns early, so later tests see the value they started with.
    const int16_t signs = AppSettings.Options.AlternateChrs;
    const auto restore = qScopeGuard([signs] { AppSettings.Options.AlternateChrs = signs; });
    AppSettings.Options.AlternateChrs = 1;   // "-" for minus
    QTreeWidget* tree = m_app->window->explorer()->tree();
    // A leaf under a collapsed parent has an empty visual rect, so the parent is expanded first or
    // the click below would miss the leaf.
    m_app->window->explorer()->node(QStringLiteral("NumberOperations"))->setExpanded(true);
    QTreeWidgetItem* leaf = m_app->window->explorer()->node(QStringLiteral("BasicOperationsMatchUp"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(leaf).center());
    auto* form = qobject_cast<MatchUpForm*>(m_app->currentWorksheet());
    QVERIFY(form);
    QCOMPARE(ActiveWorksheetForm->caption(), QStringLiteral("Basic Operations Match-Up 1"));
    QCOMPARE(form->helpTopic(), QStringLiteral("Basic Operations Match-Up.htm"));

    const MatchUpControls& c = form->controls;
    QCOMPARE(c.SSTab1->tabText(0), QStringLiteral(" + "));
    QCOMPARE(c.SSTab1->tabText(1), QStringLiteral(" -  "));
    QCOMPARE(c.SSTab1->tabText(3), QStringLiteral(" \u00F7  "));
    QCOMPARE(c.txtNumQuestions[0]->text(), QStringLiteral("20"));
    QCOMPARE(c.txtNumQuestions[3]->text(), QStringLiteral("0"));
    // range is indexed by operation, operand, then low or high (compare the box name in
    // aBlankBoxInUseIsNamedOnGenerate), so this is the subtraction tab's first number, high end.
    QCOMPARE(c.range[1][0][1]->text(), QStringLiteral("18"));
    QVERIFY(!c.txtSumLimit->isEnabled());
    QVERIFY(c.optAnswers[2]->isChecked());
    QVERIFY(c.optQuestionMix[0]->isChecked());
    // Only the shown operation's page takes the focus.
    QVERIFY(c.frTab[0]->isEnabled() && !c.frTab[1]->isEnabled());
    c.SSTab1->setCurrentIndex(1);
    QVERIFY(!c.frTab[0]->isEnabled() && c.frTab[1]->isEnabled());

    PageModel& page = form->page();
    QCOMPARE(form->WS.Page().intQuestions, int16_t(20));
    // Only the first 20 rows are visible, matching the default count of 20 addition questions and
    // 0 division questions checked above.
    QVERIFY(page.label(QStringLiteral("lblFourthNum"), 20).Visible);
    QCOMPARE(page.label(QStringLiteral("lblThirdNum"), 20).Caption, QStringLiteral("T"));
    QVERIFY(!page.label(QStringLiteral("lblFourthNum"), 21).Visible);
    // A fresh sheet shows no answer key; F6 brings it up, as matchingStyleHidesTheKey shows.
    QVERIFY(!page.label(QStringLiteral("lblAnswer"), 1).Visible);
    QVERIFY(!IsLoading);
}

void TestMatchUpForm::countBoxesClampAsTyped()
{
    MatchUpForm* form = open();
    NumberBox* count = form->controls.txtNumQuestions[0];
    const QStringList before = FirstNumbers(form->page(), 20);
    count->setFocus();
    count->selectAll();
    // The box clamps as each key arrives: "4" is kept, "45" is over 30 and becomes "30".
    QTest::keyClicks(count, QStringLiteral("45"));
    QCOMPARE(count->text(), QStringLiteral("30"));
    count->selectAll();
    // An emptied box shows "0", not blank text, and the letter typed next is refused.
    QTest::keyClick(count, Qt::Key_Backspace);
    QCOMPARE(count->text(), QStringLiteral("0"));
    QTest::keyClicks(count, QStringLiteral("x"));
    QCOMPARE(count->text(), QStringLiteral("0"));
    // Typing draws nothing new.
    QCOMPARE(FirstNumbers(form->page(), 20), before);
}

void TestMatchUpForm::basicFactsAndLimitsEnableTheirBoxes()
{
    MatchUpForm* form = open();
    MatchUpControls& c = form->controls;
    c.SSTab1->setCurrentIndex(1);
    // With no addition questions and 12 subtraction ones, every question checked below is a
    // subtraction; the high end is raised to 90 so that resetting it to 18 can be seen.
    c.txtNumQuestions[0]->setText(QStringLiteral("0"));
    c.txtNumQuestions[1]->setText(QStringLiteral("12"));
    c.range[1][0][1]->setText(QStringLiteral("90"));
    ClickButton(c.chkLimitDifferences);
    QVERIFY(c.txtDiffLimit->isEnabled());

    ClickButton(c.chkBasicFacts[1]);   // writes the ranges, greys the limit, regenerates
    QCOMPARE(c.range[1][0][1]->text(), QStringLiteral("18"));
    QVERIFY(!c.range[1][0][0]->isEnabled());
    QVERIFY(!c.chkLimitDifferences->isChecked());
    QVERIFY(!c.chkLimitDifferences->isEnabled());
    QVERIFY(!c.txtDiffLimit->isEnabled());
    QCOMPARE(form->WS.Page().intQuestions, int16_t(12));
    PageModel& page = form->page();
    // Each of the 12 questions must be a basic subtraction fact: a minuend up to 18, a subtrahend
    // up to 9 and a difference from 0 to 9, so 17 - 8 passes and 18 - 8 would fail.
    for (int i = 1; i <= 12; ++i) {
        const int minuend = page.label(QStringLiteral("lblFirstNum"), i).Caption.toInt();
        const int subtrahend = page.label(QStringLiteral("lblLastNum"), i).Caption.toInt();
        QVERIFY(minuend <= 18 && subtrahend <= 9 && minuend - subtrahend >= 0 && minuend - subtrahend <= 9);
    }

    // Unticking gives back the range boxes and the limit's check box, but the limit's number box
    // stays grey because the limit was unticked when basic facts were ticked.
    ClickButton(c.chkBasicFacts[1]);
    QVERIFY(c.range[1][0][0]->isEnabled());
    QVERIFY(c.chkLimitDifferences->isEnabled());
    QVERIFY(!c.txtDiffLimit->isEnabled());

    c.SSTab1->setCurrentIndex(0);
    ClickButton(c.chkLimitSums);
    QVERIFY(c.txtSumLimit->isEnabled());
    ClickButton(c.chkLimitSums);
    QVERIFY(!c.txtSumLimit->isEnabled());
}

void TestMatchUpForm::aBlankBoxInUseIsNamedOnGenerate()
{
    MatchUpForm* form = open();
    MatchUpControls& c = form->controls;
    const QStringList before = FirstNumbers(form->page(), 20);
    c.txtSumLimit->clear();   // not in use: its check box is not ticked
    // This box is in use, unlike the sum limit; F5 on the panel generates, and the message names
    // the empty box by tab, operand and end.
    c.range[0][0][0]->clear();
    QTest::keyClick(form->picControlPanel, Qt::Key_F5);
    QCOMPARE(m_app->dialogs->lastText(), QStringLiteral("The box \"Addition: 1st Addend, Low\" holds no "
                                                        "number. Type a number in it, then try again."));
    QCOMPARE(FirstNumbers(form->page(), 20), before);

    c.range[0][0][0]->setText(QStringLiteral("5"));
    QTest::keyClick(form->picControlPanel, Qt::Key_F5);
    // The count stays at one, so the second generate raised no new dialog.
    QCOMPARE(m_app->dialogs->messages.size(), 1);
    for (const QString& first : FirstNumbers(form->page(), 20))
        QVERIFY(first.toInt() >= 5);
}

void TestMatchUpForm::tooManyQuestionsKeepThePage()
{
    MatchUpForm* form = open();
    const QStringList before = FirstNumbers(form->page(), 20);
    MatchUpControls& c = form->controls;
    // Asks for 10 + 10 + 10 + 1 = 31 questions, one more than the 30 allowed, so Generate is
    // refused.
    for (int k = 0; k < 4; ++k)
        c.txtNumQuestions[k]->setText(k < 3 ? QStringLiteral("10") : QStringLiteral("1"));
    form->tbWorksheet_ButtonClick(QStringLiteral("Generate"));
    QCOMPARE(m_app->dialogs->messages.size(), 1);
    QCOMPARE(m_app->dialogs->lastText(), QStringLiteral("Total number of questions cannot exceed 30. Please adjust "
                                                        "the question configuration and try again."));
    QCOMPARE(FirstNumbers(form->page(), 20), before);
    // The refused request leaves the page's 20 questions and their numbers as they were.
    QCOMPARE(form->WS.Page().intQuestions, int16_t(20));
    QCOMPARE(c.txtNumQuestions[0]->text(), QStringLiteral("10"));   // the panel keeps the choice
}

void TestMatchUpForm::matchingStyleHidesTheKey()
{
    MatchUpForm* form = open();
    PageModel& page = form->page();
    // The key letter of question 1 is kept so the style change can be checked for a fresh shuffle.
    const QString keyLetter = page.label(QStringLiteral("lblAnswer"), 1).Caption;
    // F6 goes to the control panel, so it takes the focus first.
    form->picControlPanel->setFocus();
    QTest::keyClick(form->picControlPanel, Qt::Key_F6);
    QVERIFY(page.label(QStringLiteral("lblAnswer"), 1).Visible);
    QVERIFY(page.line(QStringLiteral("linHoriz"), 1).Visible);

    // The answer-style choices are on the second tab of the controls.
    form->tabControls->setCurrentIndex(1);
    ClickButton(form->controls.optAnswers[1]);   // Connecting Lines
    QVERIFY(!page.line(QStringLiteral("linHoriz"), 1).Visible);
    QVERIFY(!page.label(QStringLiteral("lblThirdNum"), 1).Visible);
    QCOMPARE(page.label(QStringLiteral("lblAnswer"), 1).Caption, keyLetter);   // no new shuffle
    form->picControlPanel->setFocus();
    // In the Connecting Lines style, F6 shows the horizontal lines and hides the key letters.
    QTest::keyClick(form->picControlPanel, Qt::Key_F6);
    QVERIFY(page.line(QStringLiteral("linHoriz"), 1).Visible);
    QVERIFY(!page.label(QStringLiteral("lblAnswer"), 1).Visible);
    QCOMPARE(form->matchUp().options().Style, MatchingStyle::ConnectingLines);
}

QTEST_MAIN(TestMatchUpForm)
#include "tst_matchupform.moc"
