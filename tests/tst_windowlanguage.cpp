/*
 * Tests the Language preference and the German user interface as Qt Test slots, which run in
 * declaration order. The English slots drive PreferencesDialog's cboLanguage combo: OK writes the
 * chosen code to the store, a reopened dialog shows it again, and a code with no row shows the
 * first row. storedGermanIsInstalled then installs German through InstallTranslations for the rest
 * of the process. Each slot after it opens a fresh main window, form or dialog and compares German
 * text, while help pages and the English values kept in documents stay as they are.
 */
#include "app/mainwindow.h"
#include "app/preferencesdialog.h"
#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "common/translations.h"
#include "diagnostics/help.h"
#include "diagnostics/ui/helpcommands.h"
#include "diagnostics/ui/widgetdialogs.h"
#include "presets/ui/presetbar.h"
#include "settings/random.h"
#include "settings/store.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/shownhelppage.h"
#include "support/tempstore.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/ui/quickfactsform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTimer>
#include <QtTest>

// The Language preference, and the window in the language it names. The
// slots run in order: the first ones in English, then German is installed
// for the rest of the run, as at a start with "de" stored.
class TestWindowLanguage : public QObject {
    Q_OBJECT

private slots:
    void choosingALanguageStoresIt_data();
    void choosingALanguageStoresIt();
    void unknownStoredLanguageShowsSystemDefault();

    void storedGermanIsInstalled();
    void menusAreGerman_data();
    void menusAreGerman();
    void messagesAreGerman();
    void standardButtonsAreGerman();
    void explorerNamesTheTypesInGerman_data();
    void explorerNamesTheTypesInGerman();
    void worksheetWindowIsGermanAndKeepsEnglishValues();
    void helpOpensTheEnglishPages();
};

namespace {

// Reads the Language value from the store itself, not from any dialog, so a test sees what OK
// actually wrote.
QString storedLanguage()
{
    return QueryValue(QString::fromLatin1(LanguageStorePath), QString::fromLatin1(LanguageStoreName)).text;
}

// Finds the combo by object name; only choosingALanguageStoresIt checks the result for null with
// QVERIFY.
QComboBox* languageBox(PreferencesDialog& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("cboLanguage"));
}

}  // namespace

void TestWindowLanguage::choosingALanguageStoresIt_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    // System default pairs with empty stored text; every other row stores a two-letter code.
    QTest::newRow("system default") << "System default" << "";
    QTest::newRow("German") << "Deutsch" << "de";
    QTest::newRow("English") << "English" << "en";
    QTest::newRow("Spanish") << QString::fromUtf8("Español") << "es";
    QTest::newRow("French") << QString::fromUtf8("Français") << "fr";
}

void TestWindowLanguage::choosingALanguageStoresIt()
{
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    TempStore store;
    // Storing xx first means every row, the empty text included, must overwrite an existing value;
    // a dialog that wrote nothing on OK would leave xx and fail the compare below.
    store.store(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("xx"));
    {
        // Scoped so this dialog is gone before the store is read and before a second dialog loads
        // the choice.
        PreferencesDialog dialog;
        QComboBox* box = languageBox(dialog);
        QVERIFY(box);
        // Row 0 must be System default; unknownStoredLanguageShowsSystemDefault relies on index 0
        // meaning that row.
        QCOMPARE(box->itemText(0), QStringLiteral("System default"));
        box->setCurrentIndex(box->findText(shown));
        // findText gives -1 for a text with no row, and setCurrentIndex(-1) leaves no current
        // item, so this catches a missing language.
        QVERIFY(box->currentIndex() >= 0);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }
    QCOMPARE(storedLanguage(), stored);
    // Opened again, the dialog shows the choice it stored.
    PreferencesDialog again;
    QCOMPARE(languageBox(again)->currentText(), shown);
}

void TestWindowLanguage::unknownStoredLanguageShowsSystemDefault()
{
    TempStore store;
    // nl is not among the rows of the data table above, so it serves as an unknown code.
    store.store(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("nl"));
    PreferencesDialog dialog;
    QCOMPARE(languageBox(dialog)->currentIndex(), 0);
    // Cancel leaves the stored text alone.
    dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    QCOMPARE(storedLanguage(), QStringLiteral("nl"));
}

void TestWindowLanguage::storedGermanIsInstalled()
{
    TempStore store;
    store.store(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("de"));
    // InstallTranslations returns the language it installed; nothing in this file undoes it, so
    // every slot declared after this one sees German.
    QCOMPARE(InstallTranslations(storedLanguage()), QStringLiteral("de"));
    QCOMPARE(CurrentLanguage(), QStringLiteral("de"));
}

void TestWindowLanguage::menusAreGerman_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    // Each row names a menu and one of its actions by object name; the ampersands are mnemonic
    // markers and are compared as part of the text.
    QTest::newRow("File") << "mnuFile" << "&Datei" << "mnuSaveAs" << "Speichern &unter...";
    QTest::newRow("Tools") << "mnuTools" << "E&xtras" << "mnuPreferences" << "&Einstellungen...";
    QTest::newRow("Window") << "mnuWindow" << "&Fenster" << "mnuCascade" << QString::fromUtf8("Ü&berlappend");
    QTest::newRow("Help") << "mnuHelp" << "&Hilfe" << "mnuHelpContents" << "&Inhalt...";
}

void TestWindowLanguage::menusAreGerman()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    // A fresh window for each row, built after German was installed, so its texts come from the
    // translation.
    MainWindowFixture app;
    QVERIFY(app.start());
    QMenu* shown = app.window->findChild<QMenu*>(menu);
    QVERIFY(shown);
    QCOMPARE(shown->title(), title);
    QAction* action = app.window->action(item);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
}

void TestWindowLanguage::messagesAreGerman()
{
    MainWindowFixture app;
    QVERIFY(app.start());
    // Save with no worksheet open says so, in German.
    app.window->action(QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(app.dialogs->lastText(),
             QStringLiteral("Es gibt nichts zu speichern. Bitte \u00f6ffnen Sie zuerst ein Arbeitsblatt."));

}

// A real message box, shown as the program shows one; its buttons read
// while it is up and the box answered.
void TestWindowLanguage::standardButtonsAreGerman()
{
    // With a null parent, message() shows a modal QMessageBox and waits in its event loop until
    // the box is answered.
    WidgetDialogs dialogs(nullptr);
    QStringList buttons;
    // A zero timer fires once that loop runs, while the box is the active modal widget; clicking
    // No ends the loop, and message() must then return No. If no box is up, the lambda returns
    // without reading anything.
    QTimer::singleShot(0, this, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            buttons << box->button(which)->text();
        box->button(QMessageBox::No)->click();
    });
    MessageRequest request;
    request.text = QStringLiteral("Speichern?");
    request.buttons = MsgButtons::YesNoCancel;
    QVERIFY(dialogs.message(request) == MsgResult::No);
    // The standard button texts come from the installed translation, not from the request.
    QCOMPARE(buttons, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
}

void TestWindowLanguage::explorerNamesTheTypesInGerman_data()
{
    QTest::addColumn<QString>("typeKey");
    QTest::addColumn<QString>("preset");  // empty: the node of the type or heading itself
    QTest::addColumn<QString>("shown");
    QTest::newRow("heading") << "NumberOperations" << "" << "Rechnen mit Zahlen";
    QTest::newRow("type") << "QuickFacts" << "" << "Blitzrechnen";
    QTest::newRow("tables type") << "HundredTable" << "" << "Hundertertafel";
    QTest::newRow("built-in preset") << "QuickFacts" << "Addition facts to 10" << "Plusaufgaben bis 10";
}

void TestWindowLanguage::explorerNamesTheTypesInGerman()
{
    QFETCH(QString, typeKey);
    QFETCH(QString, preset);
    QFETCH(QString, shown);
    MainWindowFixture app;
    QVERIFY(app.start());
    WorksheetExplorer* explorer = app.window->explorer();
    // A preset is still found by its English name.
    QTreeWidgetItem* item = preset.isEmpty() ? explorer->node(typeKey) : explorer->presetNode(typeKey, preset);
    QVERIFY(item);
    QCOMPARE(item->text(0), shown);
}

// The window's caption, preset list, zoom and sum limit lists speak German;
// what they choose is still the English value the document keeps.
void TestWindowLanguage::worksheetWindowIsGermanAndKeepsEnglishValues()
{
    MainWindowFixture app;
    // A fixed seed, so the generated worksheet comes out the same on each run.
    SeedRandom(3);
    // Registers the worksheet window kinds so that LoadNewWorksheet can build a form from the
    // QuickFacts key.
    RegisterWorksheetWindows();
    QVERIFY(app.start());
    auto* form = qobject_cast<QuickFactsForm*>(LoadNewWorksheet(QStringLiteral("QuickFacts")));
    QVERIFY(form);
    QCOMPARE(form->caption(), QStringLiteral("Blitzrechnen 1"));

    auto* presets = form->findChild<PresetBar*>();
    QVERIFY(presets);
    presets->reload();
    QVERIFY(presets->combo()->findText(QStringLiteral("Plusaufgaben bis 10")) >= 0);

    QCOMPARE(form->cboZoom->itemText(0), QStringLiteral("Ganze Seite"));
    // Zoom items carry English data and German text, so the item is found by its data value.
    const int width = form->cboZoom->findData(QStringLiteral("Fit Width"));
    QCOMPARE(form->cboZoom->itemText(width), QStringLiteral("Seitenbreite"));

    QComboBox* limits = form->controls.cboLimitSums;
    QCOMPARE(limits->itemText(0), QStringLiteral("beliebig"));
    const int upTo7 = limits->findText(QStringLiteral("7"));
    QVERIFY(upTo7 > 0);
    limits->setCurrentIndex(upTo7);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted by hand for the form to react.
    emit limits->activated(upTo7);
    // The document keeps the English value, not the item's shown text.
    QCOMPARE(form->quickFacts().options().LimitSums, QStringLiteral("Up to 7"));
}

// The pages stay English; the window around them speaks German, and
// nothing goes wrong on the way.
void TestWindowLanguage::helpOpensTheEnglishPages()
{
    TempStore store;  // the help's cache folder
    ScriptedDialogs dialogs;
    BuiltHelpFile help;
    ShowHelpPage(QStringLiteral("Quick Facts.htm"));
    HelpWindow* window = HelpWindow::existing();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(ShownHelpPage(), QStringLiteral("Quick Facts.htm"));
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Quick Facts"));
    // Only the tab label is translated; the page and its title checked above stay English.
    QCOMPARE(window->tabs()->tabText(HelpWindow::ContentsTab), QStringLiteral("&Inhalt"));
}

QTEST_MAIN(TestWindowLanguage)
#include "tst_windowlanguage.moc"
