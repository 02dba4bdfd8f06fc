// Export as PDF, Export Class Set... and Export Questions as CSV... from
// the main window: what the teacher chooses, the files written, and
// nothing left on cancel.

#include "app/exportcommands.h"
#include "app/exportnotice.h"
#include "files/exportname.h"
#include "files/questionscsv.h"
#include "app/mainwindow.h"
#include "app/worksheetregistry.h"
#include "printing/ui/exportdialog.h"
#include "settings/fontsizes.h"
#include "settings/random.h"
#include "support/mainwindowfixture.h"
#include "support/needs.h"
#include "support/pdftext.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/quickfactsform.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include "settings/fontsizes.h"

#include <QtTest>

// Takes the addresses the desktop would open, so no viewer starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every address given to open, in the order the calls arrive.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Drives the main window's export menu actions through a fixture. Its scripted dialogs answer from
// queued file paths and message results. SetExportChoiceHook takes the teacher's place in the
// export dialog by setting its controls; every hook here returns true.
class TestExportCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aClassSetForNamedPupils();
    void cancellingAClassSetLeavesNoFile();
    void aMatchUpClassSetFromItsWindow();
    void exportAsPdfPutsTheKeysWhereChosen_data();
    void exportAsPdfPutsTheKeysWhereChosen();
    void offeredExportName_data();
    void offeredExportName();
    void theStatusBarSaysWhereThePdfWent();
    void questionsThatDoNotFitWarnBeforeAnyOutput_data();
    void questionsThatDoNotFitWarnBeforeAnyOutput();
    void questionsAsCsvFromTheWindow();

private:
    QuickFactsForm* openQuickFacts();
    // Looks up a menu action by object name and triggers it. The checks that follow each trigger
    // rely on the action's work having finished by the time trigger returns.
    void trigger(const char* name) { m_app->window->action(QLatin1String(name))->trigger(); }

    std::unique_ptr<MainWindowFixture> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Exported PDFs are read back with pdftotext. SeedRandom(9) fixes the generated questions so runs
// repeat. Worksheet window kinds are registered before the window starts.
void TestExportCommands::init()
{
    TALLYMOOR_REQUIRE(HaveTool(QStringLiteral("pdftotext")), "poppler-utils (pdftotext) is not installed");
    m_app = std::make_unique<MainWindowFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    SeedRandom(9);
    RegisterWorksheetWindows();
    QVERIFY(m_app->start());
}

void TestExportCommands::cleanup()
{
    // The hook is cleared first because a hook may capture locals of the finished test, such as
    // asItIs.
    SetExportChoiceHook({});
    m_app.reset();
    m_dir.reset();
}

// Opens a new Quick Facts worksheet and returns its form. qobject_cast gives null if the current
// worksheet is of another kind.
QuickFactsForm* TestExportCommands::openQuickFacts()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    return qobject_cast<QuickFactsForm*>(m_app->currentWorksheet());
}

// The names text has padding and a blank line but yields three sheets. Key option 0 puts each key
// right after its sheet, so pupil i's first name is expected on pages 2i+1 and 2i+2; the third
// pupil, for example, is on pages 5 and 6. The file answer has no extension and ".pdf" is added.
// The open window must be unchanged, with no extra window and no message.
void TestExportCommands::aClassSetForNamedPupils()
{
    QuickFactsForm* form = openQuickFacts();
    const QString firstBefore = form->page().label(QStringLiteral("lblFirstNum"), 1).Caption;
    SetExportChoiceHook([](frmExportPdf& dialog) {
        dialog.txtNames->setPlainText(QStringLiteral("  Ann Lee\n\nBo Ma\nCy Orr  \n"));
        dialog.optKeys[0]->setChecked(true);
        return true;
    });
    const QString path = m_dir->filePath(QStringLiteral("class"));
    m_app->dialogs->fileAnswers << path;
    trigger("mnuFileExportClassSet");
    const PdfText text = ReadPdf(path + QStringLiteral(".pdf"));
    QCOMPARE(text.pages.size(), 6);   // three sheets, each with its key after it
    const QStringList pupils{QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")};
    for (int i = 0; i < pupils.size(); ++i) {
        QList<int> pages;
        // Collects every page on which the first name stands as a whole word.
        for (const Word& w : text.words)
            if (w.text == pupils[i])
                pages << w.page;
        QCOMPARE(pages, (QList<int>{2 * i + 1, 2 * i + 2}));
    }
    // The window's own sheet is left as it was.
    QCOMPARE(form->page().label(QStringLiteral("lblFirstNum"), 1).Caption, firstBefore);
    QCOMPARE(m_app->window->mdiArea()->subWindowList().size(), 1);
    QVERIFY(m_app->dialogs->messages.isEmpty());
}

void TestExportCommands::cancellingAClassSetLeavesNoFile()
{
    openQuickFacts();
    SetExportChoiceHook([](frmExportPdf& dialog) {
        // A large version count keeps the export running, so the timed cancel can find the
        // progress dialog.
        dialog.spnVersions->setValue(200);
        return true;
    });
    const QString path = m_dir->filePath(QStringLiteral("week.pdf"));
    m_app->dialogs->fileAnswers << path;
    // The teacher gives up while the progress shows.
    QTimer::singleShot(300, m_app->window.get(), [this] {
        // Only a QProgressDialog that is a child of the window at that moment is cancelled. If
        // there is none, nothing is cancelled.
        if (auto* progress = m_app->window->findChild<QProgressDialog*>())
            progress->cancel();
    });
    trigger("mnuFileExportClassSet");
    QVERIFY(!QFileInfo::exists(path));
    // The folder must be empty of all files, hidden ones included, not only the target file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(m_app->dialogs->messages.isEmpty());
}

// Two versions with key option 1 put all keys at the end: sheets on pages 1 and 2, their keys on
// pages 3 and 4.
void TestExportCommands::aMatchUpClassSetFromItsWindow()
{
    LoadNewWorksheet(QStringLiteral("BasicOperationsMatchUp"));
    QVERIFY(m_app->currentWorksheet());
    SetExportChoiceHook([](frmExportPdf& dialog) {
        dialog.spnVersions->setValue(2);
        dialog.optKeys[1]->setChecked(true);   // all keys at the end
        return true;
    });
    const QString path = m_dir->filePath(QStringLiteral("match.pdf"));
    m_app->dialogs->fileAnswers << path;
    trigger("mnuFileExportClassSet");
    const PdfText text = ReadPdf(path);
    QCOMPARE(text.pages.size(), 4);
    // Each key shows the questions of its own sheet: the words of sheet 1
    // stand on page 3 at the same places, those of sheet 2 on page 4.
    QString sheet[2];
    QString key[2];
    for (const Word& w : text.words) {
        // Each word is recorded as text@left,top with the coordinates cut to integers. A key
        // therefore matches its sheet only if the same words stand at the same whole-unit places.
        const QString at = QStringLiteral("%1@%2,%3 ").arg(w.text).arg(int(w.box.left())).arg(int(w.box.top()));
        if (w.page <= 2)
            sheet[w.page - 1] += at;
        else
            key[w.page - 3] += at;
    }
    // The two sheets must differ; otherwise the per-key check below could not show that each key
    // belongs to its own sheet.
    QVERIFY(sheet[0] != sheet[1]);
    for (int i = 0; i < 2; ++i)
        for (const QString& placed : sheet[i].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(key[i].contains(placed), qPrintable(placed));
}

// choice indexes optKeys. 0 gives one PDF with the key after the sheet; 2 writes the key to a
// second file named with "-keys" before the extension; 3 writes no key.
void TestExportCommands::exportAsPdfPutsTheKeysWhereChosen_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("sheetPages");
    QTest::addColumn<int>("keyPages");   // in "-keys.pdf"; -1 no such file
    QTest::newRow("after the worksheet") << 0 << 2 << -1;
    QTest::newRow("in a second PDF") << 2 << 1 << 1;
    QTest::newRow("no answer keys") << 3 << 1 << -1;
}

void TestExportCommands::exportAsPdfPutsTheKeysWhereChosen()
{
    QFETCH(int, choice);
    openQuickFacts();
    bool asItIs = false;
    SetExportChoiceHook([choice, &asItIs](frmExportPdf& dialog) {
        // Export as PDF offers no version spin box. The hook records this so the test shows the
        // command exports the one sheet as it is.
        asItIs = dialog.spnVersions == nullptr;   // no versions: the worksheet as it is
        dialog.optKeys[size_t(choice)]->setChecked(true);
        return true;
    });
    const QString path = m_dir->filePath(QStringLiteral("sheet.pdf"));
    m_app->dialogs->fileAnswers << path;
    trigger("mnuFileExportPdf");
    QVERIFY(asItIs);
    QTEST(int(ReadPdf(path).pages.size()), "sheetPages");
    const QString keys = m_dir->filePath(QStringLiteral("sheet-keys.pdf"));
    QFETCH(int, keyPages);
    // The keys file must exist exactly when the row gives a page count.
    QCOMPARE(QFileInfo::exists(keys), keyPages >= 0);
    if (keyPages >= 0)
        QCOMPARE(int(ReadPdf(keys).pages.size()), keyPages);
}

// A saved path wins over the caption. A caption that is itself a path gives its base name with
// ".tmy" removed in any case. Only the last extension is dropped, so dots inside the name stay. A
// caption of only spaces counts as nothing and gives "Worksheet.pdf".
void TestExportCommands::offeredExportName_data()
{
    QTest::addColumn<QString>("worksheetPath");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("offered");
    QTest::newRow("saved: its file's name") << "/home/ann/Week 3.tmy" << "/home/ann/Week 3.tmy" << "Week 3.pdf";
    QTest::newRow("never saved: the window's") << "" << "Quick Facts 1" << "Quick Facts 1.pdf";
    QTest::newRow("caption a path, any case") << "" << "/srv/class/Old.TMY" << "Old.pdf";
    QTest::newRow("a name with dots keeps them") << "/w/times.tables.tmy" << "" << "times.tables.pdf";
    QTest::newRow("nothing to go by") << "" << "  " << "Worksheet.pdf";
}

void TestExportCommands::offeredExportName()
{
    QFETCH(QString, worksheetPath);
    QFETCH(QString, caption);
    QTEST(SuggestedExportName(worksheetPath, caption, QStringLiteral("pdf")), "offered");
}

// The notice starts hidden. The first trigger has no queued file answer, so the save is cancelled.
// The file request's directory holds the whole offered path, whose file name is the caption plus
// ".pdf".
void TestExportCommands::theStatusBarSaysWhereThePdfWent()
{
    QuickFactsForm* form = openQuickFacts();
    SetExportChoiceHook([](frmExportPdf&) { return true; });
    ExportNotice* notice = m_app->window->exportNotice();
    QVERIFY(notice->isHidden());

    // Cancelled: offered under the window's name, nothing said.
    trigger("mnuFileExportPdf");
    QCOMPARE(QFileInfo(m_app->dialogs->fileRequests.last().directory).fileName(),
             form->caption() + QStringLiteral(".pdf"));
    QVERIFY(notice->isHidden());

    const QString path = m_dir->filePath(QStringLiteral("Week 3.pdf"));
    m_app->dialogs->fileAnswers << path;
    trigger("mnuFileExportPdf");
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!notice->isHidden());
    QVERIFY(notice->lblExported->text().contains(QDir::toNativeSeparators(path)));
    UrlCatcher viewer;
    // Routes file URLs to the catcher, so clicking the open button calls UrlCatcher::open instead
    // of starting a viewer. The scope guard unregisters it even when a failed check returns early.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    notice->cmdOpenExported->click();
    QCOMPARE(viewer.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void TestExportCommands::questionsThatDoNotFitWarnBeforeAnyOutput_data()
{
    // Each row gives the menu action and the verb expected at the end of the warning.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("verb");
    QTest::newRow("Print") << "mnuFilePrint" << "Print";
    QTest::newRow("Export as PDF") << "mnuFileExportPdf" << "Export";
    QTest::newRow("Export Class Set") << "mnuFileExportClassSet" << "Export";
}

void TestExportCommands::questionsThatDoNotFitWarnBeforeAnyOutput()
{
    QFETCH(QString, command);
    QFETCH(QString, verb);
    QuickFactsForm* form = openQuickFacts();
    // A hundred questions are generated at the current size 16, which the test expects to be too
    // many for the page.
    form->controls.txtQuestions->setText(QStringLiteral("100"));
    form->Generate();
    SetExportChoiceHook([](frmExportPdf& dialog) {
        // Only the class set dialog has a spin box, so one version is set only when it is offered.
        if (dialog.spnVersions)
            dialog.spnVersions->setValue(1);
        return true;
    });
    const QString path = m_dir->filePath(QStringLiteral("full.pdf"));
    m_app->dialogs->fileAnswers << path;

    // Told before anything is made; No makes nothing.
    m_app->dialogs->messageAnswers << MsgResult::No;
    trigger(command.toLatin1().constData());
    QCOMPARE(m_app->dialogs->messages.size(), 1);
    QCOMPARE(m_app->dialogs->lastText(),
             QStringLiteral("These 100 questions do not fit at size 16. Use size 12.\r\n\r\n%1 the worksheet as it is?")
                 .arg(verb));
    QCOMPARE(m_app->dialogs->messages.last().buttons, MsgButtons::YesNo);
    // No file dialog was requested, which shows the warning comes before any choice of output.
    QVERIFY(m_app->dialogs->fileRequests.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    // Answering No also leaves the font size at the page size for nominal 16.
    QCOMPARE(form->WS.Font().sngSize, DisplaySizeToPageSize(QStringLiteral("16")));
    if (command == QLatin1String("mnuFilePrint"))
        return;   // going on would open the Print window

    // Yes goes on as the sheet is.
    m_app->dialogs->messageAnswers << MsgResult::Yes;
    // This trigger uses the file answer queued earlier, because the first trigger never asked for
    // it.
    trigger(command.toLatin1().constData());
    QVERIFY(QFileInfo::exists(path));
}

void TestExportCommands::questionsAsCsvFromTheWindow()
{
    QuickFactsForm* form = openQuickFacts();
    // The expected bytes come from the same CSV builder fed with the form's question rows, so the
    // command must write exactly that.
    const QByteArray expected = QuestionsCsv({form->document().QuestionRows()});

    // Offered under the window's name in the documents folder; ".csv" is
    // added to a name given without it.
    const QString path = m_dir->filePath(QStringLiteral("drill"));
    m_app->dialogs->fileAnswers << path;
    trigger("mnuFileExportQuestions");
    const FileDialogRequest asked = m_app->dialogs->fileRequests.last();
    QCOMPARE(asked.caption, QStringLiteral("Export Questions as CSV"));
    QCOMPARE(QFileInfo(asked.directory).fileName(), form->caption() + QStringLiteral(".csv"));
    QFile written(path + QStringLiteral(".csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
    QCOMPARE(expected.count("\r\n"), 21);

    // A saved worksheet offers its own name beside it; a folder that is
    // gone is reported and leaves nothing.
    form->WS.General().strWSPath = m_dir->filePath(QStringLiteral("Week 3.tmy"));
    const QString gone = m_dir->filePath(QStringLiteral("gone/week.csv"));
    m_app->dialogs->fileAnswers << gone;
    trigger("mnuFileExportQuestions");
    QCOMPARE(m_app->dialogs->fileRequests.last().directory, m_dir->filePath(QStringLiteral("Week 3.csv")));
    QCOMPARE(m_app->dialogs->messages.size(), 1);
    QVERIFY2(m_app->dialogs->lastText().startsWith(QStringLiteral("The CSV file could not be written: %1 (").arg(gone)),
             qPrintable(m_app->dialogs->lastText()));
    // The missing folder must not be created by the failed write.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("gone"))));
}

QTEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
