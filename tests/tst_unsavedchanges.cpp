// Unsaved work is never lost without a question: a changed worksheet is
// marked in its title, and every way of closing it asks first.

#include "app/mainwindow.h"
#include "app/worksheetregistry.h"
#include "common/safefilewrite.h"
#include "files/worksheetfile.h"
#include "page/pageelement.h"
#include "settings/random.h"
#include "support/mainwindowfixture.h"
#include "worksheets/ui/worksheetform.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The three routes close() can take: the File > Close action, the Close All action, or closing the
// main window itself.
enum class Closing { FileClose, CloseAll, MainWindow };

}  // namespace

// Needed so Closing and MsgResult can be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(MsgResult)

class TestUnsavedChanges : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aNewSheetNobodyChangedClosesWithoutAQuestion_data();
    void aNewSheetNobodyChangedClosesWithoutAQuestion();
    void everyChangeMarksTheTitle_data();
    void everyChangeMarksTheTitle();
    void closingAChangedSheetAsks_data();
    void closingAChangedSheetAsks();
    void cancelOnOneSheetStopsTheRest();
    void saveInTheQuestionSavesThenCloses();
    void aSaveThatDoesNotHappenKeepsTheWindow();
    void goingBackToWhatWasSavedClearsTheMark_data();
    void goingBackToWhatWasSavedClearsTheMark();
    void exitProgramAsksFirst();

private:
    WorksheetForm* newSheet(const QString& type = QStringLiteral("QuickFacts"));
    void close(Closing how);
    QList<MessageRequest> saveQuestions() const;
    // Counts the MDI subwindows still open, which is how the tests see whether a close went
    // through.
    int windows() const { return m_app->window->mdiArea()->subWindowList().size(); }

    std::unique_ptr<MainWindowFixture> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestUnsavedChanges::init()
{
    // A new fixture and temporary folder are made for every case, so no windows or files carry
    // over between cases.
    m_app = std::make_unique<MainWindowFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    // Fixed seed, so the generated questions come out the same on every run.
    SeedRandom(5);
    RegisterWorksheetWindows();
    QVERIFY(m_app->start());
}

void TestUnsavedChanges::cleanup()
{
    // The window fixture goes before the folder, so windows holding files in it are gone before it
    // is removed.
    m_app.reset();
    m_dir.reset();
}

WorksheetForm* TestUnsavedChanges::newSheet(const QString& type)
{
    WorksheetForm* form = LoadNewWorksheet(type);
    // Handles pending events, so the caller sees the new form as it ends up once they have run.
    QCoreApplication::processEvents();
    return form;
}

void TestUnsavedChanges::close(Closing how)
{
    switch (how) {
    case Closing::FileClose: m_app->window->action(QStringLiteral("mnuClose"))->trigger(); break;
    case Closing::CloseAll: m_app->window->action(QStringLiteral("mnuFile_CloseAll"))->trigger(); break;
    case Closing::MainWindow: m_app->window->close(); break;
    }
    // Handles events posted by the close before the caller counts windows or questions.
    QCoreApplication::processEvents();
}

// Picks out, from every message the fixture recorded, those offering Save, Discard and Cancel. The
// record grows over the whole case, so counts are cumulative.
QList<MessageRequest> TestUnsavedChanges::saveQuestions() const
{
    QList<MessageRequest> asked;
    for (const MessageRequest& m : m_app->dialogs->messages)
        if (m.buttons == MsgButtons::SaveDiscardCancel)
            asked << m;
    return asked;
}

void TestUnsavedChanges::aNewSheetNobodyChangedClosesWithoutAQuestion_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<Closing>("how");
    // Seven types, each closed in two ways, give fourteen rows.
    for (const char* type : {"QuickFacts", "BasicOperationsMatchUp", "MultiplicationTables", "HundredTable", "ColumnArithmetic", "LongDivision",
                             "MissingNumbers"}) {
        QTest::addRow("%s, File > Close", type) << QString::fromLatin1(type) << Closing::FileClose;
        QTest::addRow("%s, main window", type) << QString::fromLatin1(type) << Closing::MainWindow;
    }
}

void TestUnsavedChanges::aNewSheetNobodyChangedClosesWithoutAQuestion()
{
    QFETCH(QString, type);
    QFETCH(Closing, how);
    WorksheetForm* form = newSheet(type);
    QVERIFY(form);
    QVERIFY(!form->hasUnsavedChanges());
    QVERIFY(!form->isWindowModified());
    // Showing the key and clearing it again changes nothing the file keeps.
    form->Answers();
    form->ClearAnswers();
    // The answer list is left empty here; any save question would show up in the count below.
    close(how);
    QCOMPARE(saveQuestions().size(), 0);
    QCOMPARE(windows(), 0);
}

void TestUnsavedChanges::everyChangeMarksTheTitle_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("new questions") << 0;
    QTest::newRow("a number edited on the page") << 1;
    QTest::newRow("the header") << 2;
    QTest::newRow("the font") << 3;
}

void TestUnsavedChanges::everyChangeMarksTheTitle()
{
    QFETCH(int, change);
    WorksheetForm* form = newSheet();
    switch (change) {
    case 0: form->Generate(); break;
    case 1: {
        PageElement& number = form->page().label(QStringLiteral("lblFirstNum"), 1);
        // Toggles between 7 and 8, so the value always differs from the one before: "7" becomes
        // "8", anything else becomes "7".
        number.Caption = number.Caption == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7");
        form->FinalLayout();
        break;
    }
    case 2:
        form->WS.HdrFtr().Labels(0).strCaption = QStringLiteral("Week 3");
        // Made visible so that the changed caption reaches the page when the header is applied.
        form->WS.HdrFtr().Labels(0).blnVisible = true;
        form->document().ApplyHeaderFooter(true);
        form->AdjustLayout();
        break;
    case 3:
        // Raised by two points and then applied to the page.
        form->WS.Font().sngSize += 2;
        form->ApplyFontSettings();
        break;
    }
    QCoreApplication::processEvents();
    QVERIFY(form->hasUnsavedChanges());
    QVERIFY(form->isWindowModified());
    // The caption keeps the sheet's plain name; the change shows only through the window's
    // modified flag.
    QCOMPARE(form->caption(), QStringLiteral("Quick Facts 1"));
}

void TestUnsavedChanges::closingAChangedSheetAsks_data()
{
    QTest::addColumn<Closing>("how");
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("closes");
    // Each route is paired with each answer; Cancel must leave the one window open and Discard
    // must close it.
    QTest::newRow("File > Close, Cancel") << Closing::FileClose << MsgResult::Cancel << false;
    QTest::newRow("File > Close, Discard") << Closing::FileClose << MsgResult::Discard << true;
    QTest::newRow("Close All, Cancel") << Closing::CloseAll << MsgResult::Cancel << false;
    QTest::newRow("Close All, Discard") << Closing::CloseAll << MsgResult::Discard << true;
    QTest::newRow("main window, Cancel") << Closing::MainWindow << MsgResult::Cancel << false;
    QTest::newRow("main window, Discard") << Closing::MainWindow << MsgResult::Discard << true;
}

void TestUnsavedChanges::closingAChangedSheetAsks()
{
    QFETCH(Closing, how);
    QFETCH(MsgResult, answer);
    QFETCH(bool, closes);
    WorksheetForm* form = newSheet(QStringLiteral("BasicOperationsMatchUp"));
    form->Generate();
    const QString questionsBefore = form->page().label(QStringLiteral("lblFirstNum"), 1).Caption;
    // Queued before the close; the fixture's message dialog takes the next queued answer when it
    // is asked.
    m_app->dialogs->messageAnswers << answer;
    close(how);
    const QList<MessageRequest> asked = saveQuestions();
    QCOMPARE(asked.size(), 1);
    // The question names the sheet by its caption.
    QCOMPARE(asked[0].text, QStringLiteral("Save changes to \"Basic Operations Match-Up 1\" before closing?"));
    QCOMPARE(windows(), closes ? 0 : 1);
    // Only the main-window route can hide the main window, so only that route checks its
    // visibility.
    if (how == Closing::MainWindow)
        QCOMPARE(m_app->window->isVisible(), !closes);
    if (!closes) {
        // Cancel keeps everything as it was, still marked as changed.
        QCOMPARE(form->page().label(QStringLiteral("lblFirstNum"), 1).Caption, questionsBefore);
        QVERIFY(form->hasUnsavedChanges());
    }
}

void TestUnsavedChanges::cancelOnOneSheetStopsTheRest()
{
    WorksheetForm* first = newSheet();
    first->Generate();
    WorksheetForm* second = newSheet();
    second->Generate();
    newSheet();  // unchanged
    // The first asked is discarded, the second kept: nothing after it closes.
    m_app->dialogs->messageAnswers << MsgResult::Discard << MsgResult::Cancel;
    close(Closing::MainWindow);
    // The first two sheets were each asked once and the unchanged third was not asked.
    QCOMPARE(saveQuestions().size(), 2);
    QVERIFY(m_app->window->isVisible());
    // The discarded sheet also stays open, because the later Cancel stops the whole close.
    QCOMPARE(windows(), 3);
    // Asked again later, the discarded one does not ask twice.
    m_app->dialogs->messageAnswers << MsgResult::Discard;
    close(Closing::CloseAll);
    QCOMPARE(saveQuestions().size(), 3);
    QCOMPARE(windows(), 0);
}

void TestUnsavedChanges::saveInTheQuestionSavesThenCloses()
{
    WorksheetForm* form = newSheet();
    form->Generate();
    // The name contains a space, so saving is also checked with a space in the path.
    const QString target = m_dir->filePath(QStringLiteral("week 3.tmy"));
    m_app->dialogs->messageAnswers << MsgResult::Save;
    // Answers the file dialog that Save opens, since the sheet has no file yet.
    m_app->dialogs->fileAnswers << target;
    close(Closing::FileClose);
    QCOMPARE(windows(), 0);
    QVERIFY(QFile::exists(target));
    // The file must also read back as a worksheet, not merely exist.
    QVERIFY(ReadWorksheetFile(target));
}

void TestUnsavedChanges::aSaveThatDoesNotHappenKeepsTheWindow()
{
    WorksheetForm* form = newSheet();
    form->Generate();
    // Save chosen, then the file dialog cancelled.
    m_app->dialogs->messageAnswers << MsgResult::Save;
    close(Closing::FileClose);
    // With Save not carried out, the window stays and the sheet is still marked as changed.
    QCOMPARE(windows(), 1);
    QVERIFY(form->hasUnsavedChanges());

    // Saved, the mark goes; a close then asks nothing.
    const QString target = m_dir->filePath(QStringLiteral("kept.tmy"));
    m_app->dialogs->fileAnswers << target;
    // Save As takes the path queued just above.
    m_app->window->action(QStringLiteral("mnuSaveAs"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!form->hasUnsavedChanges());
    QVERIFY(!form->isWindowModified());
    // Remembered so that only questions asked after this point count.
    const int askedBefore = saveQuestions().size();
    close(Closing::FileClose);
    QCOMPARE(saveQuestions().size(), askedBefore);
    QCOMPARE(windows(), 0);
}

void TestUnsavedChanges::goingBackToWhatWasSavedClearsTheMark_data()
{
    QTest::addColumn<bool>("opened");
    QTest::newRow("a new sheet") << false;
    QTest::newRow("a sheet opened from its file") << true;
}

void TestUnsavedChanges::goingBackToWhatWasSavedClearsTheMark()
{
    // Unsaved means different from what was saved, not changed since: a
    // change undone leaves nothing to save.
    QFETCH(bool, opened);
    WorksheetForm* form = newSheet();
    if (opened) {
        form->Generate();
        const QString path = m_dir->filePath(QStringLiteral("saved.tmy"));
        // The file is written directly, then opened through the Open action, which makes a new
        // form; ActiveWorksheetForm is that new form.
        QVERIFY(WriteFileSafely(path, WorksheetFileBytes(form->document()), nullptr));
        m_app->dialogs->fileAnswers << path;
        m_app->window->action(QStringLiteral("mnuOpen"))->trigger();
        QCoreApplication::processEvents();
        form = ActiveWorksheetForm;
        QVERIFY(form && form->caption().endsWith(QStringLiteral("saved.tmy")));
        QVERIFY(!form->hasUnsavedChanges());
        QVERIFY(!form->isWindowModified());
    }
    PageElement& number = form->page().label(QStringLiteral("lblFirstNum"), 1);
    const QString saved = number.Caption;
    // Same toggle as above, so the value always changes.
    number.Caption = saved == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7");
    form->FinalLayout();
    QCoreApplication::processEvents();
    QVERIFY(form->hasUnsavedChanges());
    QVERIFY(form->isWindowModified());

    // Puts back exactly the saved text; the mark must then clear, because the sheet again matches
    // what was saved.
    number.Caption = saved;
    form->FinalLayout();
    QCoreApplication::processEvents();
    QVERIFY(!form->hasUnsavedChanges());
    QVERIFY(!form->isWindowModified());
}

void TestUnsavedChanges::exitProgramAsksFirst()
{
    WorksheetForm* form = newSheet();
    form->Generate();
    // Cancel: the program goes on (Exit Program would end the process).
    m_app->dialogs->messageAnswers << MsgResult::Cancel;
    // The window count is what shows the Cancel kept the program and its sheet.
    m_app->window->action(QStringLiteral("mnuFileExit"))->trigger();
    QCOMPARE(saveQuestions().size(), 1);
    QCOMPARE(windows(), 1);
}

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
