// Every control a teacher can reach has a name a screen reader can say:
// the main window with each worksheet type open, on every tab, and the
// dialogs, those a worksheet window opens from a window of each type.

#include "app/aboutwindow.h"
#include "app/preferencesdialog.h"
#include "app/tipswindow.h"
#include "app/worksheetregistry.h"
#include "headerfooter/ui/customquotesdialog.h"
#include "headerfooter/ui/headerfootereditor.h"
#include "headerfooter/ui/picturedialog.h"
#include "printing/ui/exportdialog.h"
#include "printing/ui/pagesetup.h"
#include "printing/ui/printmenu.h"
#include "presets/ui/managepresetsdialog.h"
#include "settings/random.h"
#include "support/mainwindowfixture.h"
#include "worksheets/ui/worksheetform.h"
#include "page/ui/pagewidget.h"
#include "page/ui/pageview.h"
#include "worksheets/questionrows.h"
#include "worksheets/worksheettypes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTabBar>
#include <QtTest>

namespace {

// A control, or anything else Tab stops at (the page, the header
// editor's in-place fields).
bool IsInteractive(const QWidget* w)
{
    // The focus-policy test catches widgets of none of the listed classes that still take Tab,
    // such as the page; TabFocus is tested as one bit, so StrongFocus and WheelFocus count too.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || (w->focusPolicy() & Qt::TabFocus);
}

// The controls under root that are shown and have no accessible name.
QStringList Unnamed(QWidget* root)
{
    QStringList unnamed;
    // findChildren searches the whole tree under root, nested tab pages included, but only widgets
    // on a page currently shown pass the visibility check below.
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // A control on a tab page not shown is skipped here and is checked only when
        // UnnamedOnEveryTab shows its page.
        if (!w->isVisible() || !IsInteractive(w))
            continue;
        // Parts Qt draws for a view or a scroll area are named by the view.
        if (qobject_cast<QHeaderView*>(w) || qobject_cast<QScrollBar*>(w) ||
            w->inherits("QTableCornerButton") || w->objectName() == QLatin1String("qt_scrollarea_viewport"))
            continue;
        // A combo box's own line edit and a spin box's are named by their owner.
        if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QComboBox*>(w->parentWidget()) ||
                                            qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        // The name is read through the accessibility interface rather than the widget's own
        // property, so a name Qt derives, such as a button's text, counts; a widget with no
        // interface is reported as unnamed.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        // Each entry reads as objectName (class) in parentName, for example "btnGo (QPushButton)
        // in grpOptions", so a failing run points at the widget.
        if (name.isEmpty())
            unnamed << QStringLiteral("%1 (%2) in %3")
                           .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                w->parentWidget() ? w->parentWidget()->objectName() : QString());
    }
    return unnamed;
}

// The tab widgets under root that no other tab widget under it holds.
QList<QTabWidget*> OutermostTabs(QWidget* root)
{
    QList<QTabWidget*> outermost;
    // A tab widget is kept when the walk up its parents reaches root, or runs out, before meeting
    // another tab widget; tabs inside a tab page are left to the recursive call on that page.
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        QWidget* up = tabs->parentWidget();
        while (up && up != root && !qobject_cast<QTabWidget*>(up))
            up = up->parentWidget();
        if (!up || up == root)
            outermost << tabs;
    }
    return outermost;
}

// The same on every page of every tab widget under root, inner ones too,
// each shown in turn as a teacher would: controls on a page not shown are
// not visible.
QStringList UnnamedOnEveryTab(QWidget* root)
{
    // It starts with what is visible now, which covers the page each tab widget shows at the
    // start.
    QStringList unnamed = Unnamed(root);
    for (QTabWidget* tabs : OutermostTabs(root)) {
        // The pages of a hidden tab widget are never shown, so nothing on them could be seen or
        // checked.
        if (!tabs->isVisible())
            continue;
        // The page shown at first is put back afterwards, so the window is left as it was and
        // later scans start from the same state.
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Lets the events of the page switch run before the new page is scanned.
            QCoreApplication::processEvents();
            // The recursion handles tab widgets nested in the page; an entry already listed from
            // the first scan is not repeated, and a new one gets this tab's text appended.
            for (const QString& name : UnnamedOnEveryTab(tabs->widget(i)))
                if (!unnamed.contains(name))
                    unnamed << QStringLiteral("%1 (tab \"%2\")").arg(name, tabs->tabText(i));
        }
        tabs->setCurrentIndex(shown);
    }
    return unnamed;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner runs once per row of
// it.
class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void everyControlOfEveryWindowHasAName_data();
    void everyControlOfEveryWindowHasAName();
    void everyControlOfEveryDialogHasAName_data();
    void everyControlOfEveryDialogHasAName();
    void thePageReadsItsQuestionsAndAnswers();
    void tipsFollowADarkTheme();
};

// One row with no worksheet open, then one row per worksheet type, keyed by the type key.
void TestAccessibleNames::everyControlOfEveryWindowHasAName_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("main window alone") << QString();
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        QTest::newRow(qPrintable(type.key)) << type.key;
}

void TestAccessibleNames::everyControlOfEveryWindowHasAName()
{
    QFETCH(QString, type);
    MainWindowFixture app;
    // Seeding the random source makes every run build the same worksheet, so a failure repeats.
    SeedRandom(3);
    RegisterWorksheetWindows();
    QVERIFY(app.start());
    // The empty key of the first row checks the main window with no worksheet open.
    if (!type.isEmpty()) {
        QVERIFY(LoadNewWorksheet(type));
        // Lets the new worksheet window finish showing before its controls are scanned.
        QCoreApplication::processEvents();
    }
    const QStringList unnamed = UnnamedOnEveryTab(app.window.get());
    // The failure message lists every unnamed control, one per line.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
}

using MakeDialog = std::function<QDialog*()>;
// Registers the maker type with Qt's meta-type system so it can be a Qt Test data column.
Q_DECLARE_METATYPE(MakeDialog)

void TestAccessibleNames::everyControlOfEveryDialogHasAName_data()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QString>("type");
    // What a worksheet window opens, from a window of each type; the
    // header editor with each of its in-place fields open in turn.
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        // Both of these makers read ActiveWorksheetForm's document, so each is made once from
        // every type's window.
        QTest::newRow(qPrintable(QStringLiteral("header and footer of %1").arg(type.key)))
            << MakeDialog([] {
                   // The editor gets a function that returns the active form's document when it is
                   // called, and an empty second callback.
                   return new HeaderFooterEditor([]() -> WorksheetDocument* { return &ActiveWorksheetForm->document(); }, [] {});
               })
            << type.key;
        QTest::newRow(qPrintable(QStringLiteral("print of %1").arg(type.key)))
            << MakeDialog([] { return new frmPrintMenu(&ActiveWorksheetForm->document()); }) << type.key;
    }
    // The dialogs that do not take a worksheet are made once, with a Quick Facts window open.
    const QString quickFacts = QStringLiteral("QuickFacts");
    QTest::newRow("presets") << MakeDialog([] { return new ManagePresetsDialog; }) << quickFacts;
    QTest::newRow("Preferences") << MakeDialog([] { return new PreferencesDialog; }) << quickFacts;
    QTest::newRow("Page Setup") << MakeDialog([] { return new frmPageSetup(nullptr, {}); }) << quickFacts;
    QTest::newRow("picture") << MakeDialog([] { return new PictureDialog; }) << quickFacts;
    QTest::newRow("quotations") << MakeDialog([] { return new CustomQuotesDialog; }) << quickFacts;
    // The export dialog is checked in both of its modes, this worksheet and class set.
    QTest::newRow("export") << MakeDialog([] { return new frmExportPdf(frmExportPdf::Mode::ThisWorksheet); }) << quickFacts;
    QTest::newRow("class set") << MakeDialog([] { return new frmExportPdf(frmExportPdf::Mode::ClassSet); }) << quickFacts;
    QTest::newRow("tips") << MakeDialog([] { return new TipsWindow; }) << quickFacts;
    QTest::newRow("about") << MakeDialog([] { return new AboutWindow; }) << quickFacts;
}

void TestAccessibleNames::everyControlOfEveryDialogHasAName()
{
    QFETCH(MakeDialog, make);
    QFETCH(QString, type);
    MainWindowFixture app;
    SeedRandom(3);
    RegisterWorksheetWindows();
    QVERIFY(app.start());
    // Every row opens a worksheet first, because the header and print makers dereference
    // ActiveWorksheetForm.
    QVERIFY(LoadNewWorksheet(type));
    // The dialog is owned here and deleted when the test ends, on failure too.
    std::unique_ptr<QDialog> dialog(make());
    // Shown before the scan, since Unnamed skips every widget that is not visible.
    dialog->show();
    QCoreApplication::processEvents();
    QStringList unnamed = UnnamedOnEveryTab(dialog.get());
    // The header editor gets two more checks: what its preview reads out, and each in-place field
    // opened in turn.
    if (auto* editor = qobject_cast<HeaderFooterEditor*>(dialog.get())) {
        // Its preview reads the header's fields, the title among them.
        QAccessibleInterface* preview =
            QAccessible::queryAccessibleInterface(editor->findChild<PageWidget*>(QStringLiteral("picHeader")));
        QStringList read;
        // A missing preview leaves the list empty, so the check below fails with an empty readout.
        for (int i = 0; preview && i < preview->childCount(); ++i)
            read << preview->child(i)->text(QAccessible::Name);
        // The title is expected in the readout for every type; on failure the message shows all
        // that was read, separated by bars.
        QVERIFY2(read.contains(QStringLiteral("Math Challenge")), qPrintable(read.join(QLatin1Char('|'))));
        for (int label = 0; label < HeaderFooterPreview::LabelCount; ++label) {
            // The credit label is never opened in this loop.
            if (label == HeaderFooterPreview::CreditLabel)
                continue;
            // Opening a field is expected to move focus into a visible plain-text field, which is
            // read through focusWidget after the events have run.
            editor->BeginEdit(label);
            QCoreApplication::processEvents();
            const auto* field = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
            QVERIFY2(field && field->isVisible(), qPrintable(QStringLiteral("field %1 does not open").arg(label)));
            // Unnamed, not UnnamedOnEveryTab: this adds the controls shown while this field is
            // open, each tagged with the field's number.
            for (const QString& name : Unnamed(dialog.get()))
                if (!unnamed.contains(name))
                    unnamed << QStringLiteral("%1 (editing field %2)").arg(name).arg(label);
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
}

void TestAccessibleNames::thePageReadsItsQuestionsAndAnswers()
{
    MainWindowFixture app;
    SeedRandom(3);
    RegisterWorksheetWindows();
    QVERIFY(app.start());
    // Quick Facts is used because its new worksheet has the 20 questions counted below.
    WorksheetForm* form = LoadNewWorksheet(QStringLiteral("QuickFacts"));
    QVERIFY(form);
    form->Generate();
    const QuestionTable questions = form->document().QuestionRows();
    QCOMPARE(int(questions.Rows.size()), 20);

    // The page widget's accessible interface stands for the sheet: a Document with a name of its
    // own and one child per line it reads.
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(form->pageView()->pageWidget());
    QVERIFY(page);
    QCOMPARE(page->role(), QAccessible::Document);
    QVERIFY(!page->text(QAccessible::Name).isEmpty());
    // The reader also checks that indexOfChild and parent lead back to each child, adding a marker
    // line for any child they do not.
    const auto read = [page] {
        QStringList lines;
        for (int i = 0; i < page->childCount(); ++i) {
            QAccessibleInterface* line = page->child(i);
            lines << line->text(QAccessible::Name);
            if (page->indexOfChild(line) != i || line->parent() != page)
                lines << QStringLiteral("<child %1 not found again>").arg(i);
        }
        return lines;
    };
    QStringList lines = read();
    // The title before the questions, the questions in their order, no answer.
    const int title = int(lines.indexOf(QStringLiteral("Math Challenge")));
    const int first = int(lines.indexOf(QStringLiteral("Question 1: ") + questions.Rows[0].Question));
    QVERIFY2(title >= 0 && first > title, qPrintable(lines.join(QLatin1Char('|'))));
    // The lines first to first+19 must read "Question N: text" with N counting from 1, in the
    // order of QuestionRows.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(lines[first + i], QStringLiteral("Question %1: %2").arg(i + 1).arg(questions.Rows[i].Question));
    // Before the answers are shown, no line mentions an answer.
    QVERIFY(!lines.join(QLatin1Char('|')).contains(QStringLiteral("answer")));

    // With the answers shown, the last question's line ends with ", answer" and its answer text.
    form->Answers();
    lines = read();
    QCOMPARE(lines[first + 19], QStringLiteral("Question 20: %1, answer %2")
                                    .arg(questions.Rows[19].Question, questions.Rows[19].Answer));
    // Clearing the answers removes them from the readout again.
    form->ClearAnswers();
    QVERIFY(!read().join(QLatin1Char('|')).contains(QStringLiteral("answer")));
}

void TestAccessibleNames::tipsFollowADarkTheme()
{
    // The application palette is global, so the one in use is kept and put back at the end.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    // Dark window and base, light text, so a box that keeps hard-coded colours would differ from
    // both.
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    QApplication::setPalette(dark);
    {
        // Made after the palette is set, so the window takes the dark palette from the start; the
        // braces destroy it before the palette is put back.
        TipsWindow tips;
        const QWidget* box = tips.findChild<QWidget*>(QStringLiteral("picTipBox"));
        QVERIFY(box);
        // Light text on the theme's dark field: never a hard-coded white box.
        QCOMPARE(box->palette().color(QPalette::Window), dark.color(QPalette::Base));
        QCOMPARE(box->palette().color(QPalette::WindowText), dark.color(QPalette::Text));
    }
    QApplication::setPalette(before);
}

// Creates the application object that widgets need and runs every test slot of the class.
QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
