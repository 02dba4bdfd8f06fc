/*
 * Drives the preferences dialog, the tips window and the about window with simulated mouse clicks
 * and key presses, then checks the global AppSettings.Options and the operation signs that
 * EnvironmentFromSettings derives from them. The helpers in the anonymous namespace find widgets
 * by object name. Radio buttons in one group share a name and are told apart by an "index"
 * property. Each test first has options written straight into memory with storeOptions, then
 * builds a window so it reads them. init gives every test a fresh TempStore, and cleanup drops it.
 * Several tests use that store to confirm that nothing is persisted while the windows are in use.
 */
#include "app/aboutwindow.h"
#include "app/divisionpicture.h"
#include "app/preferencesdialog.h"
#include "app/tipswindow.h"
#include "diagnostics/errorreport.h"
#include "settings/charset.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "settings/registrysettings.h"
#include "settings/worksheetenvironment.h"
#include "app/tips.h"
#include "diagnostics/ui/widgetdialogs.h"
#include "support/tempstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {
// Expected sign characters, compared against the string shownSigns builds.
const QChar Times(0x00D7);
const QChar EnDash(0x2013);
const QChar Obelus(0x00F7);

// Returns the first child of type T named name whose "index" property equals index, or nullptr
// when none matches. A child without the property reads as 0 through toInt, so it would match
// index 0.
template <typename T>
T* indexed(QWidget* parent, const QString& name, int index)
{
    for (T* child : parent->findChildren<T*>(name)) {
        if (child->property("index").toInt() == index)
            return child;
    }
    return nullptr;
}

QRadioButton* option(QWidget* dialog, const QString& group, int index)
{
    return indexed<QRadioButton>(dialog, group, index);
}

// Shows the window and waits until it is exposed, because simulated clicks on a window that is not
// yet mapped may not reach its widgets. Returns false on timeout, so callers wrap it in QVERIFY.
bool shown(QWidget* window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Clicks the centre of the tab's rectangle on the bar instead of calling setCurrentIndex, so the
// switch goes through the same signals a user's click would fire. The dialog's first QTabWidget is
// taken.
void clickTab(QWidget* dialog, int index)
{
    QTabBar* bar = dialog->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Clicks an option the way a user does: its tab first.
void clickOption(QWidget* dialog, int tab, const QString& group, int index)
{
    clickTab(dialog, tab);
    QRadioButton* target = option(dialog, group, index);
    QVERIFY(target);
    // Clicks near the left edge, where the indicator sits, rather than at QTest's default centre
    // point. A QVERIFY failure here returns only from this helper; the failure is still recorded
    // against the running test.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
    QVERIFY(target->isChecked());
}

// Chooses a script by typing its name into the closed list.
void chooseScript(QWidget* dialog, const QString& script)
{
    // The script list sits on tab 5. Typed text in a focused, non-editable combo box selects the
    // item by keyboard search, and the comparison confirms that the exact name was reached.
    clickTab(dialog, 5);
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cboScript"));
    combo->setFocus();
    QTest::keyClicks(combo, script);
    QCOMPARE(combo->currentText(), script);
}

// For the five groups, in the fixed order cascade, horizontal, vertical, alternate, colour,
// returns the index of the checked radio, or -1 when none is checked. If several were checked, the
// last one found would win.
QList<int> checkedIndexes(QWidget* dialog)
{
    QList<int> result;
    for (const char* group : {"optCascadeWorksheets", "optDivisionHorizontal", "optDivisionVertical",
                              "optAlternateCharacters", "optAnswerColor"}) {
        int checked = -1;
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>(QString::fromLatin1(group))) {
            if (radio->isChecked())
                checked = radio->property("index").toInt();
        }
        result << checked;
    }
    return result;
}

// Writes the options as if they had been loaded. Charset is derived from the script with
// SetCharSet, so the two stay consistent the way the dialog would leave them.
void storeOptions(bool cascade, int horiz, int vert, int alternate, int colour, const QString& script)
{
    AppOptions& options = AppSettings.Options;
    options.Cascade = cascade;
    options.HorizDivisionStyle = int16_t(horiz);
    options.VertDivisionStyle = int16_t(vert);
    options.AlternateChrs = int16_t(alternate);
    options.AnswerColor = int16_t(colour);
    options.Script = script;
    options.Charset = SetCharSet(script);
}

// The times, minus and division signs worksheets take from the preferences.
QString shownSigns()
{
    // Concatenates times, minus and division, the same order as the "signs" data column.
    const OperationSigns signs = EnvironmentFromSettings(AppSettings).Signs;
    return signs.Times + signs.Minus + signs.Division;
}
}  // namespace

// QtTest runs each private slot in declaration order, with init before and cleanup after each one.
// A slot ending in _data supplies the rows that its partner slot fetches with QFETCH.
class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingShowsStoredOptions();
    void okWritesOptionsAndSigns_data();
    void okWritesOptionsAndSigns();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void enabledFrameFollowsTab();
    void outOfRangeStoredValuesBecomeFirstOptions();
    void clickingAPictureChoosesItsOption();
    void helpAsksForThePreferencesPage();
    void scriptToCharset_data();
    void scriptToCharset();

    void tipsAreTwentyFourDistinctTexts();
    void tipIndexFromRandomValue_data();
    void tipIndexFromRandomValue();
    void firstTipIsDrawnAtRandom();
    void nextTipWraps_data();
    void nextTipWraps();
    void checkBoxWritesShowTips_data();
    void checkBoxWritesShowTips();
    void tipsCloseWhenAnotherWindowIsActivated();
    void tipsShowOnlyOnce();
    void aMessageOverTheTipsIsSafe();

    void aboutShowsVersionAndCloses_data();
    void aboutShowsVersionAndCloses();

private:
    // Temporary settings store for one test, read back to prove that no option reached it.
    std::unique_ptr<TempStore> m_store;
};

void TestPreferences::init()
{
    // A new store per test keeps one test's writes from leaking into the next. Cascade and
    // ShowTips are reset because tests change them and some tests never set them.
    m_store = std::make_unique<TempStore>();
    AppSettings.Options.Cascade = true;
    AppSettings.Options.ShowTips = true;
}

void TestPreferences::cleanup()
{
    m_store.reset();
}

void TestPreferences::openingShowsStoredOptions()
{
    storeOptions(false, 1, 1, 2, 1, QStringLiteral("Baltic"));
    PreferencesDialog dialog;
    // Cascade false selects the second option, index 1. The other groups show their stored values,
    // giving {1,1,1,2,1}.
    QCOMPARE(checkedIndexes(&dialog), (QList<int>{1, 1, 1, 2, 1}));
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cboScript"))->currentText(), QStringLiteral("Baltic"));

    // At start-up the script is empty and the list shows no choice.
    storeOptions(true, 0, 0, 0, 0, QString());
    // With an empty script the list selects nothing, so currentIndex is -1.
    PreferencesDialog fresh;
    QCOMPARE(checkedIndexes(&fresh), (QList<int>{0, 0, 0, 0, 0}));
    QCOMPARE(fresh.findChild<QComboBox*>(QStringLiteral("cboScript"))->currentIndex(), -1);
}

void TestPreferences::okWritesOptionsAndSigns_data()
{
    // cascade is a radio index, not a flag: index 0 means Cascade true and index 1 means false, as
    // checked below.
    QTest::addColumn<int>("cascade");
    QTest::addColumn<int>("horiz");
    QTest::addColumn<int>("vert");
    QTest::addColumn<int>("alternate");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("signs");  // times, minus, division

    // From these rows, alternate set 0 uses Times and EnDash while sets 1 and 2 use "x" and "-".
    // The division sign is ":" whenever horiz is 1. With horiz 0 it is "/" in set 2 and Obelus in
    // sets 0 and 1. For example, "set 2 with division sign" gives "x-/".
    QTest::newRow("set 2 with colon") << 1 << 1 << 1 << 2 << 1 << "Greek" << 161 << "x-:";
    QTest::newRow("set 2 with division sign") << 0 << 0 << 0 << 2 << 2 << "Cyrillic" << 204 << "x-/";
    QTest::newRow("set 1") << 1 << 0 << 1 << 1 << 0 << "Western" << 0 << QString(QStringLiteral("x-") + Obelus);
    QTest::newRow("set 0") << 0 << 0 << 0 << 0 << 1 << "Central European" << 238
                           << QString(Times) + EnDash + Obelus;
    QTest::newRow("set 0 with colon") << 0 << 1 << 0 << 0 << 0 << "Hebrew" << 177
                                      << QString(Times) + EnDash + QLatin1Char(':');
}

void TestPreferences::okWritesOptionsAndSigns()
{
    QFETCH(int, cascade);
    QFETCH(int, horiz);
    QFETCH(int, vert);
    QFETCH(int, alternate);
    QFETCH(int, colour);
    QFETCH(QString, script);
    QFETCH(int, charset);
    QFETCH(QString, signs);

    // Start from the other end of every group, so each field has to change.
    storeOptions(cascade == 1, 1 - horiz, 1 - vert, alternate == 0 ? 1 : 0, colour == 0 ? 2 : 0, QString());

    PreferencesDialog dialog;
    QVERIFY(shown(&dialog));
    // Tab numbers: 0 holds cascade, 1 both division groups, 2 alternate characters, 4 answer
    // colour and 5 the script list.
    clickOption(&dialog, 0, QStringLiteral("optCascadeWorksheets"), cascade);
    clickOption(&dialog, 1, QStringLiteral("optDivisionHorizontal"), horiz);
    clickOption(&dialog, 1, QStringLiteral("optDivisionVertical"), vert);
    clickOption(&dialog, 2, QStringLiteral("optAlternateCharacters"), alternate);
    clickOption(&dialog, 4, QStringLiteral("optAnswerColor"), colour);
    chooseScript(&dialog, script);
    QTest::mouseClick(button(&dialog, "cmdOK"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    const AppOptions& options = AppSettings.Options;
    QCOMPARE(options.Cascade, cascade == 0);
    QCOMPARE(int(options.HorizDivisionStyle), horiz);
    QCOMPARE(int(options.VertDivisionStyle), vert);
    QCOMPARE(int(options.AlternateChrs), alternate);
    QCOMPARE(int(options.AnswerColor), colour);
    QCOMPARE(options.Script, script);
    QCOMPARE(int(options.Charset), charset);
    QCOMPARE(shownSigns(), signs);
    // Nothing reaches the store before an orderly shutdown.
    QVERIFY(m_store->storedText(QStringLiteral("Options"), QStringLiteral("AlternateChrs")).isEmpty());
}

void TestPreferences::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
}

void TestPreferences::cancelChangesNothing()
{
    QFETCH(bool, byEscape);
    // "Arabic" maps to charset 178 (see scriptToCharset_data), which is the value expected to
    // survive the cancel.
    storeOptions(true, 0, 0, 0, 0, QStringLiteral("Arabic"));
    const QString signsBefore = shownSigns();

    PreferencesDialog dialog;
    QVERIFY(shown(&dialog));
    clickOption(&dialog, 0, QStringLiteral("optCascadeWorksheets"), 1);
    clickOption(&dialog, 1, QStringLiteral("optDivisionHorizontal"), 1);
    clickOption(&dialog, 1, QStringLiteral("optDivisionVertical"), 1);
    clickOption(&dialog, 2, QStringLiteral("optAlternateCharacters"), 2);
    clickOption(&dialog, 4, QStringLiteral("optAnswerColor"), 2);
    chooseScript(&dialog, QStringLiteral("Turkish"));
    // Both the Cancel button and Escape must reject the dialog, leaving every option as stored.
    if (byEscape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(button(&dialog, "cmdCancel"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    const AppOptions& options = AppSettings.Options;
    QCOMPARE(options.Cascade, true);
    QCOMPARE(int(options.HorizDivisionStyle), 0);
    QCOMPARE(int(options.VertDivisionStyle), 0);
    QCOMPARE(int(options.AlternateChrs), 0);
    QCOMPARE(int(options.AnswerColor), 0);
    QCOMPARE(options.Script, QStringLiteral("Arabic"));
    QCOMPARE(int(options.Charset), 178);
    QCOMPARE(shownSigns(), signsBefore);
}

void TestPreferences::enabledFrameFollowsTab()
{
    PreferencesDialog dialog;
    QVERIFY(shown(&dialog));
    // Expects seven frames named fraTab, each tagged with the tab it belongs to. Only the current
    // tab's frame is enabled. The visiting order jumps between non-adjacent tabs and returns to 0.
    const QList<QFrame*> frames = dialog.findChildren<QFrame*>(QStringLiteral("fraTab"));
    QCOMPARE(frames.size(), 7);
    for (int tab : {0, 3, 5, 6, 1, 4, 2, 0}) {
        clickTab(&dialog, tab);
        for (QFrame* frame : frames)
            QCOMPARE(frame->isEnabled(), frame->property("index").toInt() == tab);
        // The tab's own options can be used; another tab's cannot.
        const int other = tab == 4 ? 2 : 4;
        const QString group = QString::fromLatin1(other == 4 ? "optAnswerColor" : "optAlternateCharacters");
        QVERIFY(!option(&dialog, group, 1)->isEnabled());
    }
}

void TestPreferences::outOfRangeStoredValuesBecomeFirstOptions()
{
    // None of these values matches an option index, and the script is not in the list. The dialog
    // checks the first option of each group and selects no script, except cascade, since false is
    // a valid choice.
    storeOptions(false, 3, -1, 7, 9, QStringLiteral("Klingon"));
    PreferencesDialog dialog;
    QVERIFY(shown(&dialog));
    // Cascade False still selects its second option; the rest fall back.
    QCOMPARE(checkedIndexes(&dialog), (QList<int>{1, 0, 0, 0, 0}));
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cboScript"))->currentIndex(), -1);

    // OK writes the fallbacks back: zeros, an empty script with charset 0, and the set-0 signs
    // with Obelus.
    QTest::mouseClick(button(&dialog, "cmdOK"), Qt::LeftButton);
    const AppOptions& options = AppSettings.Options;
    QCOMPARE(options.Cascade, false);
    QCOMPARE(int(options.HorizDivisionStyle), 0);
    QCOMPARE(int(options.VertDivisionStyle), 0);
    QCOMPARE(int(options.AlternateChrs), 0);
    QCOMPARE(int(options.AnswerColor), 0);
    QCOMPARE(options.Script, QString());
    QCOMPARE(int(options.Charset), 0);
    QCOMPARE(shownSigns(), QString(Times) + EnDash + Obelus);
}

void TestPreferences::clickingAPictureChoosesItsOption()
{
    PreferencesDialog dialog;
    QVERIFY(shown(&dialog));
    clickTab(&dialog, 1);
    // Each picture's kind decides its group and index: Colon selects horizontal 1, DivisionSign
    // horizontal 0, BarDivision vertical 1, and any other kind vertical 0. Only the horizontal
    // pictures' tooltips are checked.
    for (DivisionPicture* picture : dialog.findChildren<DivisionPicture*>()) {
        const bool second = picture->kind() == DivisionPicture::Kind::Colon
                            || picture->kind() == DivisionPicture::Kind::BarDivision;
        const bool horizontal = picture->kind() == DivisionPicture::Kind::Colon
                                || picture->kind() == DivisionPicture::Kind::DivisionSign;
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(option(&dialog, horizontal ? QStringLiteral("optDivisionHorizontal")
                                           : QStringLiteral("optDivisionVertical"),
                       second ? 1 : 0)
                    ->isChecked());
        if (horizontal)
            QCOMPARE(picture->toolTip(), QStringLiteral("Addition, Subtraction, Multiplication, and Division"));
    }
}

void TestPreferences::helpAsksForThePreferencesPage()
{
    PreferencesDialog dialog;
    // The spy is attached before showing so no emission is missed. Help must emit exactly once
    // with the page name and leave the dialog open.
    QSignalSpy spy(&dialog, &PreferencesDialog::helpRequested);
    QVERIFY(shown(&dialog));
    QTest::mouseClick(button(&dialog, "cmdHelp"), Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Worksheet Preferences.htm"));
    QVERIFY(dialog.isVisible());
}

void TestPreferences::scriptToCharset_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("charset");
    QTest::newRow("Western") << "Western" << 0;
    QTest::newRow("Hebrew") << "Hebrew" << 177;
    QTest::newRow("Arabic") << "Arabic" << 178;
    QTest::newRow("Greek") << "Greek" << 161;
    QTest::newRow("Turkish") << "Turkish" << 162;
    QTest::newRow("Baltic") << "Baltic" << 186;
    QTest::newRow("Central European") << "Central European" << 238;
    QTest::newRow("Cyrillic") << "Cyrillic" << 204;
    // The lookup is exact and case-sensitive. A lower-case name, an empty script and an unlisted
    // script all fall back to 0.
    QTest::newRow("case matters") << "cyrillic" << 0;
    QTest::newRow("no choice") << "" << 0;
    QTest::newRow("unknown") << "Thai" << 0;
}

void TestPreferences::scriptToCharset()
{
    QFETCH(QString, script);
    QFETCH(int, charset);
    QCOMPARE(int(SetCharSet(script)), charset);
}

void TestPreferences::tipsAreTwentyFourDistinctTexts()
{
    QSet<QString> seen;
    // Each tip must be longer than 40 characters. Duplicate texts would collapse in the set, so a
    // size of 24 proves all of them differ. Indices 24 and -1 return empty text.
    for (int i = 0; i < TipCount; ++i) {
        const QString tip = TipText(i);
        QVERIFY2(tip.size() > 40, qPrintable(QString::number(i)));
        seen.insert(tip);
    }
    QCOMPARE(seen.size(), 24);
    QVERIFY(TipText(0).startsWith(QStringLiteral("You can customize the questions")));
    QVERIFY(TipText(23).endsWith(QStringLiteral("CD or floppy disk.")));
    QVERIFY(TipText(24).isEmpty());
    QVERIFY(TipText(-1).isEmpty());
}

void TestPreferences::tipIndexFromRandomValue_data()
{
    QTest::addColumn<double>("uniform");
    QTest::addColumn<int>("index");
    // The rows show [0,1) split into 24 equal steps. For example, 0.5 × 24 = 12, and 0.9999999 ×
    // 24 ≈ 23.99 gives 23. Exactly 1.0 would reach 24 and is held to 23.
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("just below a step") << (1.0 / 24.0) * 0.999 << 0;
    QTest::newRow("half") << 0.5 << 12;
    QTest::newRow("just below one") << 0.9999999 << 23;
    QTest::newRow("one, out of range") << 1.0 << 23;
}

void TestPreferences::tipIndexFromRandomValue()
{
    QFETCH(double, uniform);
    QFETCH(int, index);
    QCOMPARE(TipIndexFor(uniform), index);
}

void TestPreferences::firstTipIsDrawnAtRandom()
{
    QSet<int> firsts;
    // Seeding again before construction makes the window's random draw repeat the one just
    // computed. More than 10 distinct results from 40 seeds shows that the first tip varies with
    // the seed.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        const int expected = TipIndexFor(Rnd());
        SeedRandom(seed);
        TipsWindow tips;
        QCOMPARE(tips.tipIndex(), expected);
        QCOMPARE(tips.findChild<QLabel*>(QStringLiteral("lblTipText"))->text(), TipText(expected));
        firsts.insert(expected);
    }
    QVERIFY(firsts.size() > 10);
}

void TestPreferences::nextTipWraps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Next Tip steps by one and wraps from the last tip, 23, to 0.
    QTest::newRow("last to first") << 23 << 0;
    QTest::newRow("first to second") << 0 << 1;
    QTest::newRow("middle") << 16 << 17;
}

void TestPreferences::nextTipWraps()
{
    QFETCH(int, from);
    QFETCH(int, to);
    TipsWindow tips;
    QVERIFY(shown(&tips));
    tips.showTip(from);
    QTest::mouseClick(button(&tips, "cmdNextTip"), Qt::LeftButton);
    QCOMPARE(tips.tipIndex(), to);
    QCOMPARE(tips.findChild<QLabel*>(QStringLiteral("lblTipText"))->text(), TipText(to));
    // Enter presses the default button, Next Tip.
    QTest::keyClick(&tips, Qt::Key_Return);
    QCOMPARE(tips.tipIndex(), NextTipIndex(to));
    QVERIFY(tips.isVisible());
}

void TestPreferences::checkBoxWritesShowTips_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("clearing") << true;
    QTest::newRow("ticking") << false;
}

void TestPreferences::checkBoxWritesShowTips()
{
    QFETCH(bool, stored);
    // The check box writes ShowTips on every click, not when the window closes, so two clicks
    // restore the starting value.
    AppSettings.Options.ShowTips = stored;
    TipsWindow tips;
    QVERIFY(shown(&tips));
    auto* check = tips.findChild<QCheckBox*>();
    QCOMPARE(check->isChecked(), stored);
    QCOMPARE(check->text(), QStringLiteral("&Show Tips at Startup"));
    QCOMPARE(check->toolTip(), QStringLiteral("Show tips when porgram starts."));
    // Clicks at x = 6, on the box itself, rather than at the centre of the text.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QCOMPARE(AppSettings.Options.ShowTips, !stored);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QCOMPARE(AppSettings.Options.ShowTips, stored);
    // Only the orderly shutdown writes the store.
    QVERIFY(m_store->storedText(QStringLiteral("Options"), QStringLiteral("ShowTips")).isEmpty());
}

void TestPreferences::tipsCloseWhenAnotherWindowIsActivated()
{
    QWidget owner;
    owner.resize(400, 300);
    QVERIFY(shown(&owner));
    // A QPointer turns null when the window is deleted. That lets QTRY_VERIFY, which keeps the
    // event loop running while it polls, detect both the close and the deletion.
    QPointer<TipsWindow> tips = TipsWindow::showTips(&owner);
    QVERIFY(QTest::qWaitForWindowActive(tips));

    owner.activateWindow();
    QTRY_VERIFY(!tips);  // closed and deleted

    // Escape answers Close.
    tips = TipsWindow::showTips(&owner);
    QVERIFY(QTest::qWaitForWindowActive(tips));
    QTest::keyClick(tips, Qt::Key_Escape);
    QTRY_VERIFY(!tips);
}

void TestPreferences::aMessageOverTheTipsIsSafe()
{
    QWidget owner;
    owner.resize(400, 300);
    QVERIFY(shown(&owner));
    QPointer<TipsWindow> tips = TipsWindow::showTips(&owner);
    QVERIFY(QTest::qWaitForWindowActive(tips));
    // A message comes up over the tips (a worksheet handed over by a
    // second start); then the tips close while the message is still up.
    WidgetDialogs dialogs([] { return QApplication::activeWindow(); });
    QTimer::singleShot(100, [&] {
        QVERIFY(tips);
        QVERIFY(tips->isVisible());   // the message did not close them
        tips->close();
    });
    QTimer::singleShot(2000, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    const MsgResult answer = dialogs.message({QStringLiteral("A file was handed over."), QString()});
    QCOMPARE(answer, MsgResult::Ok);
    QTRY_VERIFY(!tips);
}

void TestPreferences::tipsShowOnlyOnce()
{
    QWidget owner;
    // The owner is never shown, yet a window is still created. A second call returns the same
    // window without resetting its tip, and only after it has closed does a later call create a
    // new one.
    QPointer<TipsWindow> first = TipsWindow::showTips(&owner);
    const int index = first->tipIndex();
    first->showTip(NextTipIndex(index));
    QCOMPARE(TipsWindow::showTips(&owner), first.data());
    QCOMPARE(owner.findChildren<TipsWindow*>().size(), 1);
    QCOMPARE(first->tipIndex(), NextTipIndex(index));  // left as it was
    first->close();
    QTRY_VERIFY(!first);
    QVERIFY(TipsWindow::showTips(&owner));
}

void TestPreferences::aboutShowsVersionAndCloses_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("OK button") << false;
    QTest::newRow("Escape key") << true;
}

void TestPreferences::aboutShowsVersionAndCloses()
{
    QFETCH(bool, byEscape);
    AboutWindow about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tallymoor 3.0"));
    // The label is "Version", two spaces, then VersionText(). OK and Escape must both hide the
    // window.
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version  ") + VersionText());
    QPushButton* ok = button(&about, "cmdOK");
    QCOMPARE(ok->toolTip(), QStringLiteral("Close About"));
    QVERIFY(shown(&about));
    if (byEscape)
        QTest::keyClick(&about, Qt::Key_Escape);
    else
        QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!about.isVisible());
}

// Builds the application object and runs every test slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
