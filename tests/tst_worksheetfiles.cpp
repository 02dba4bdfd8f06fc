// Open, Save, Save As and Reopen in the main window: worksheet files as a
// teacher meets them.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/worksheetfilecommands.h"
#include "app/worksheetregistry.h"
#include "common/safefilewrite.h"
#include "files/recentfiles.h"
#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "support/mainwindowfixture.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/quickfactsform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QScopeGuard>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ControlRecord Label(const QString& name, int16_t index, const QString& caption, const QString& tag = QString())
{
    ControlRecord r;
    r.TypeName = QStringLiteral("Label");
    r.Name = name;
    r.Index = index;
    r.Caption = caption;
    r.Visible = true;
    r.Enabled = true;
    r.Tag = tag;
    r.FontName = QStringLiteral("Arial");
    r.FontSize = 8.25f;
    r.Width = 10;
    r.Height = 10;
    return r;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestWorksheetFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openFromTheDialogCaptionsTheWindowWithThePath();
    void aHandBuiltFileOpensIntoTheRightWindow();
    void badFilesGiveTheMessageAndNoWindow_data();
    void badFilesGiveTheMessageAndNoWindow();
    void aQuotedCommandLineAndAHandOffOpen();
    void saveAsThenSave();
    void theSizeProbeLeavesOtherFilesAlone();
    void theSixteenthFilePushesOutTheOldest();
    void aDeletedReopenEntrySaysSoAndStays();

private:
    QString savedQuickFacts(const QString& name, int questions = 20);
    int windows() const { return int(m_app->window->mdiArea()->subWindowList().size()); }
    QuickFactsForm* active() const { return qobject_cast<QuickFactsForm*>(m_app->currentWorksheet()); }
    void trigger(const char* name) { m_app->window->action(QLatin1String(name))->trigger(); }

    std::unique_ptr<MainWindowFixture> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWorksheetFiles::init()
{
    m_app = std::make_unique<MainWindowFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    SeedRandom(3);
    RegisterWorksheetWindows();
    QVERIFY(m_app->start());
}

void TestWorksheetFiles::cleanup()
{
    m_app.reset();
    m_dir.reset();
}

QString TestWorksheetFiles::savedQuickFacts(const QString& name, int questions)
{
    QuickFactsDocument document{WorksheetEnvironment()};
    QuickFactsOptions options;
    options.Questions = int16_t(questions);
    document.setOptions(options);
    document.LoadNew();
    const QString path = m_dir->filePath(name);
    WriteFileSafely(path, WorksheetFileBytes(document), nullptr);
    return path;
}

// Opens a saved 45-question file through File Open. The fixture's dialogs answer each file request
// from fileAnswers in turn and log it in fileRequests.
void TestWorksheetFiles::openFromTheDialogCaptionsTheWindowWithThePath()
{
    const QString path = savedQuickFacts(QStringLiteral("fractions week 3.tmy"), 45);
    // Queues the answer the Open dialog will return; it is used up by the first trigger below.
    m_app->dialogs->fileAnswers << path;
    trigger("mnuOpen");
    // The dialog is asked to show only worksheet files.
    QCOMPARE(m_app->dialogs->fileRequests.last().filter, QStringLiteral("Tallymoor Worksheet (*.tmy)"));
    QuickFactsForm* form = active();
    QVERIFY(form);
    // A window opened from a file is captioned with the full path.
    QCOMPARE(ActiveWorksheetForm->caption(), path);
    QCOMPARE(form->WS.General().strWSPath, path);
    QCOMPARE(form->controls.txtQuestions->text(), QStringLiteral("45"));
    // With 45 questions the 45th first-number label is shown, and the answers stay hidden until
    // asked for.
    QVERIFY(form->page().label(QStringLiteral("lblFirstNum"), 45).Visible);
    QVERIFY(!form->page().label(QStringLiteral("lblAnswer"), 1).Visible);
    // The loading flag must be cleared once the open is done.
    QVERIFY(!IsLoading);
    // Opening never adds to the recently used list.
    QVERIFY(m_app->window->recentMenuCaptions().isEmpty());
    // Cancelling the dialog changes nothing.
    trigger("mnuOpen");
    // The answer list is now empty, so this second dialog returns nothing, which counts as Cancel;
    // still one window.
    QCOMPARE(windows(), 1);
    // A new window after it is a new worksheet, not the file's again.
    auto* fresh = qobject_cast<QuickFactsForm*>(LoadNewWorksheet(QStringLiteral("QuickFacts")));
    QVERIFY(fresh);
    QVERIFY(fresh->WS.General().strWSPath.isEmpty());
    QVERIFY(fresh->controls.txtQuestions->text() != QStringLiteral("45"));
    QVERIFY(!fresh->page().label(QStringLiteral("lblFirstNum"), 45).Visible);
}

// Writes a record field by field, not from a document, and opens it through the command-line path,
// so the decoder and the form's loading are tested on their own.
void TestWorksheetFiles::aHandBuiltFileOpensIntoTheRightWindow()
{
    // A record made by hand, the way another release would write it: the
    // type with a blank, two questions, a header title and the panel.
    WorksheetFileRecord record;
    // The type is written with a blank, yet it must open as the QuickFacts window, as the checks
    // below require.
    record.WorksheetType = QStringLiteral("Quick Facts");
    record.Values[FileValue::WSName] = TaggedValue::FromText(QStringLiteral("Quick Facts"));
    record.Values[FileValue::PaperSize] = TaggedValue::FromInteger(1);
    record.Values[FileValue::Questions] = TaggedValue::FromInteger(2);
    record.Values[FileValue::Numbering] = TaggedValue::FromInteger(1);
    record.Values[FileValue::FontName] = TaggedValue::FromText(QStringLiteral("Arial"));
    record.Values[FileValue::FontSize] = TaggedValue::FromSingle(8.25f);
    record.Values[FileValue::LMargin] = TaggedValue::FromSingle(18);
    record.Values[FileValue::RMargin] = TaggedValue::FromSingle(18);
    record.Values[FileValue::TMargin] = TaggedValue::FromSingle(18);
    record.Values[FileValue::BMargin] = TaggedValue::FromSingle(27);
    ControlRecord questions;
    questions.TypeName = QStringLiteral("TextBox");
    questions.Name = QStringLiteral("txtQuestions");
    questions.Text = QStringLiteral("2");
    AddControl(record, questions);
    ControlRecord horizontal;
    horizontal.TypeName = QStringLiteral("OptionButton");
    horizontal.Name = QStringLiteral("optOrientation");
    // Index 1 of the orientation option group is the button that is on; the form's
    // optOrientation[1] must come up checked.
    horizontal.Index = 1;
    horizontal.OptionValue = true;
    AddControl(record, horizontal);
    // A question's first-number label carries its operation in its tag, in the form
    // "index|Operation=name".
    const QString add = QStringLiteral("1|Operation=Addition");
    const QString times = QStringLiteral("1|Operation=Multiplication");
    for (const ControlRecord& r :
         {Label(QStringLiteral("lblFirstNum"), 1, QStringLiteral("7"), add), Label(QStringLiteral("lblOperand"), 1, QStringLiteral("+")),
          Label(QStringLiteral("lblLastNum"), 1, QStringLiteral("5")), Label(QStringLiteral("lblAnswer"), 1, QStringLiteral("12")),
          Label(QStringLiteral("lblFirstNum"), 2, QStringLiteral("12"), times), Label(QStringLiteral("lblOperand"), 2, QString(QChar(0x00D7))),
          Label(QStringLiteral("lblLastNum"), 2, QStringLiteral("4")), Label(QStringLiteral("lblAnswer"), 2, QStringLiteral("48")),
          Label(QStringLiteral("lblHdrFtr"), 4, QStringLiteral("Spelling Bee Maths"))})
        AddControl(record, r);
    const QString path = m_dir->filePath(QStringLiteral("by hand.tmy"));
    // EncodeWorksheetRecord gives the file bytes straight from the record; the write must succeed
    // or there is nothing to open.
    QVERIFY(WriteFileSafely(path, EncodeWorksheetRecord(record), nullptr));

    // Setting the path and the flag makes OpenWorksheet read this path instead of asking the
    // dialog.
    CommandLinePath = path;
    OpenFromCommandLine = true;
    OpenWorksheet();
    QuickFactsForm* form = active();
    // On failure the test prints the last message the program showed.
    QVERIFY2(form, qPrintable(m_app->dialogs->lastText()));
    QCOMPARE(form->typeKey(), QStringLiteral("QuickFacts"));
    QCOMPARE(form->WS.General().strWSName, QStringLiteral("QuickFacts"));
    QCOMPARE(ActiveWorksheetForm->caption(), path);
    PageModel& page = form->page();
    // The header title must reach both the page label and the worksheet model.
    QCOMPARE(page.label(QStringLiteral("lblHdrFtr"), 4).Caption, QStringLiteral("Spelling Bee Maths"));
    QCOMPARE(form->WS.HdrFtr().Labels(4).strCaption, QStringLiteral("Spelling Bee Maths"));
    QCOMPARE(page.label(QStringLiteral("lblFirstNum"), 2).Caption, QStringLiteral("12"));
    QVERIFY(page.label(QStringLiteral("lblFirstNum"), 2).Visible);
    // Only two questions were stored, so the third question's label stays hidden.
    QVERIFY(!page.label(QStringLiteral("lblFirstNum"), 3).Visible);
    QVERIFY(form->controls.optOrientation[1]->isChecked());
    QCOMPARE(form->controls.txtQuestions->text(), QStringLiteral("2"));
    // Answers shows the stored answer label as it is, 48 for the second question, and does not
    // regenerate it.
    form->Answers();
    QCOMPARE(page.label(QStringLiteral("lblAnswer"), 2).Caption, QStringLiteral("48"));
    QVERIFY(page.label(QStringLiteral("lblAnswer"), 2).Visible);
}

// One row for each file in the bad-files test folder, plus a path that does not exist and a path
// that is a folder.
void TestWorksheetFiles::badFilesGiveTheMessageAndNoWindow_data()
{
    QTest::addColumn<QString>("path");
    const QDir bad(QStringLiteral(TALLYMOOR_TESTDATA "/badfiles"));
    for (const QString& name : bad.entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << bad.filePath(name);
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/folder/gone.tmy");
    QTest::newRow("a folder") << QStringLiteral(TALLYMOOR_TESTDATA);
}

void TestWorksheetFiles::badFilesGiveTheMessageAndNoWindow()
{
    QFETCH(QString, path);
    // A window is opened first so the test can see that a failed open leaves it as it was.
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    const QString before = active()->page().label(QStringLiteral("lblFirstNum"), 1).Caption;
    CommandLinePath = path;
    OpenFromCommandLine = true;
    // OpenWorksheet reports the failure by returning false.
    QVERIFY(!OpenWorksheet());
    // The message names the file, since a hand-off may open one the user did not pick here.
    QCOMPARE(m_app->dialogs->lastText(),
             path + QStringLiteral("\n\nThe file cannot be opened. It may be corrupt or not in the correct format."));
    QCOMPARE(windows(), 1);
    QCOMPARE(active()->page().label(QStringLiteral("lblFirstNum"), 1).Caption, before);
    // A failed command-line open still clears the flag, so a later Open goes back to the dialog.
    QVERIFY(!OpenFromCommandLine);
}

void TestWorksheetFiles::aQuotedCommandLineAndAHandOffOpen()
{
    const QString path = savedQuickFacts(QStringLiteral("with blanks in it.tmy"));
    // NormaliseCommandLine takes off the quotes around a path with blanks, as a shell would pass
    // it.
    CommandLinePath = NormaliseCommandLine(QLatin1Char('"') + path + QLatin1Char('"'));
    OpenFromCommandLine = true;
    QVERIFY(OpenWorksheet());
    QCOMPARE(ActiveWorksheetForm->caption(), path);
    // A second start hands its path to this instance: a second window.
    m_app->window->receiveHandOff(m_dir->path() + QStringLiteral("/./with blanks in it.tmy"));
    QCOMPARE(windows(), 2);
    QCOMPARE(ActiveWorksheetForm->caption(), path);
}

void TestWorksheetFiles::saveAsThenSave()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    QuickFactsForm* form = active();
    // The dialog answer has no extension; the save adds ".tmy".
    const QString target = m_dir->filePath(QStringLiteral("Quick Facts 1.tmy"));
    m_app->dialogs->fileAnswers << m_dir->filePath(QStringLiteral("Quick Facts 1"));
    trigger("mnuSaveAs");
    // The Save As request offers a starting path ending in the worksheet's default file name.
    QVERIFY2(m_app->dialogs->fileRequests.last().directory.endsWith(QStringLiteral("/Quick Facts 1.tmy")),
             qPrintable(m_app->dialogs->fileRequests.last().directory));
    QVERIFY(QFile::exists(target));
    QCOMPARE(form->WS.General().strWSPath, target);
    // After Save As the caption is the bare name, without folder or extension, unlike a window
    // opened from a file.
    QCOMPARE(ActiveWorksheetForm->caption(), QStringLiteral("Quick Facts 1"));
    QCOMPARE(m_app->window->recentMenuCaptions(), QStringList{target});
    // A first save records no path in the file.
    QVERIFY(ReadWorksheetFile(target)->Values[FileValue::WSPath].ToText().isEmpty());

    // Generate gives new questions, so the second save must change the bytes on disk.
    const QByteArray first = ReadAll(target);
    form->Generate();
    trigger("mnuSave");
    QVERIFY(ReadAll(target) != first);
    // After the first save the worksheet knows its path, so Save writes it into the file.
    QCOMPARE(ReadWorksheetFile(target)->Values[FileValue::WSPath].ToText(), target);
    QCOMPARE(m_app->window->recentMenuCaptions(), QStringList{target});
    QCOMPARE(m_app->dialogs->fileRequests.size(), 1);   // Save asked nothing
}

// Points TMPDIR at the target folder and puts there a file whose name is like a temporary file.
// Save As must leave that file untouched and leave no file of its own behind.
void TestWorksheetFiles::theSizeProbeLeavesOtherFilesAlone()
{
    // The temporary folder and the target folder are one here: a file
    // the probe could take for its own lies in both.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_dir->path()));
    // The guard puts TMPDIR back even when a check below returns early.
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
    const QString theirs = m_dir->filePath(QStringLiteral("worksheet9999.tmp"));
    {
        QFile file(theirs);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("someone else's file");
    }
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    m_app->dialogs->fileAnswers << m_dir->filePath(QStringLiteral("probe.tmy"));
    trigger("mnuSaveAs");
    QVERIFY(m_app->dialogs->messages.isEmpty());
    QCOMPARE(ReadAll(theirs), QByteArray("someone else's file"));
    // Hidden files are listed as well, so a leftover dot-file would also fail the comparison.
    QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, (QStringList{QStringLiteral("probe.tmy"), QStringLiteral("worksheet9999.tmp")}));
}

void TestWorksheetFiles::theSixteenthFilePushesOutTheOldest()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    QStringList saved;
    for (int i = 1; i <= 16; ++i) {
        // Each new path goes to the front, so saved holds newest first, the order the recent menu
        // shows.
        saved.prepend(m_dir->filePath(QStringLiteral("sheet %1.tmy").arg(i)));
        m_app->dialogs->fileAnswers << saved.first();
        trigger("mnuSaveAs");
    }
    // After 16 saves the menu holds the newest 15; "sheet 1" is gone.
    QCOMPARE(m_app->window->recentMenuCaptions(), saved.mid(0, 15));
    // Saving a file the list names already, at any place, changes nothing.
    m_app->dialogs->fileAnswers << saved[6];
    trigger("mnuSaveAs");
    QCOMPARE(m_app->window->recentMenuCaptions(), saved.mid(0, 15));
}

void TestWorksheetFiles::aDeletedReopenEntrySaysSoAndStays()
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    const QString path = m_dir->filePath(QStringLiteral("gone soon.tmy"));
    m_app->dialogs->fileAnswers << path;
    trigger("mnuSaveAs");
    QVERIFY(QFile::remove(path));
    // Recent-file entries are the actions named mnuMRU; the first is the newest and, here, the
    // only one.
    const QList<QAction*> entries = m_app->window->findChildren<QAction*>(QStringLiteral("mnuMRU"));
    QVERIFY(!entries.isEmpty());
    entries.first()->trigger();
    QCOMPARE(m_app->dialogs->messages.last().title, QStringLiteral("File Not Found"));
    QCOMPARE(m_app->dialogs->lastText(), QStringLiteral("The file \"%1\" could not be found.").arg(path));
    // The entry for the missing file stays in the list, and no window opens.
    QCOMPARE(m_app->window->recentMenuCaptions(), QStringList{path});
    QCOMPARE(windows(), 1);
    // The next File Open asks again.
    const int asked = int(m_app->dialogs->fileRequests.size());
    trigger("mnuOpen");
    QCOMPARE(m_app->dialogs->fileRequests.size(), asked + 1);
}

QTEST_MAIN(TestWorksheetFiles)
#include "tst_worksheetfiles.moc"
