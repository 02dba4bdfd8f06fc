/*
 * Checks error reports, the guarded step runners and tracing, all against scripted dialogs and a
 * temporary settings store. init gives each test a fresh TempStore, loads the folders and swaps
 * the process ender for one that throws ProcessEnded, so that ending the process can be caught as
 * an exception. cleanup clears the ender, turns tracing off and drops the store, in that order.
 * ScriptedDialogs records each message it is asked to show and answers from a queue, so the tests
 * compare text, title, buttons and icon without a real dialog.
 */
#include "diagnostics/errornumbers.h"
#include "diagnostics/errorreport.h"
#include "diagnostics/guardedsteps.h"
#include "diagnostics/trace.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"

#include <QtTest>

namespace {
// Empty type thrown by the test's process ender. QVERIFY_THROWS_EXCEPTION catches it to prove that
// the process would have ended.
struct ProcessEnded {};
}

class TestDiagnostics : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        GetFolders();
        SetProcessEnder([] { throw ProcessEnded(); });
    }
    void cleanup()
    {
        SetProcessEnder(nullptr);
        // TraceOn is global. Resetting it keeps a test that turns tracing on from writing trace
        // lines in the next test.
        TraceOn = false;
        m_store.reset();
    }

    void errorDialogText();
    void silentNumbers_data();
    void silentNumbers();
    void diskFailureShowsItsOwnMessage();
    void cancelEndsTheProcess();

    void guardedStepsReportAndGoOn();
    void selfReportingStopsAtTheFirstFailure();

    void noTraceFileWhenTracingIsOff();
    void traceLinesAreAppended();
    void oldLogIsDeletedAtStart();

private:
    std::unique_ptr<TempStore> m_store;
};

// The report is one message of eleven lines separated by CRLF. The argument order is module,
// procedure, number, description, line, but the text shows number, description, module, procedure,
// line. For example, 9 and "Subscript out of range" become "Error: 9" and the description, then
// frmMenu, LoadWorksheetSelection and "Line: 4".
void TestDiagnostics::errorDialogText()
{
    ScriptedDialogs dialogs;
    ErrorReport(QStringLiteral("frmMenu"), QStringLiteral("LoadWorksheetSelection"), 9,
                QStringLiteral("Subscript out of range"), 4);
    QCOMPARE(dialogs.messages.size(), 1);
    const MessageRequest& shown = dialogs.messages.first();
    const QStringList lines = shown.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 11);
    // The first line keeps its trailing spaces, and the comparison includes them.
    QCOMPARE(lines[0], QStringLiteral("An error has occurred in the application. Click OK and the           "));
    QCOMPARE(lines[1], QStringLiteral("application will attempt to continue. Or click Cancel to exit."));
    QCOMPARE(lines[2], QStringLiteral("Please record and report the error information below to "));
    QCOMPARE(lines[3], QString::fromLatin1(SupportEmailAddress) + QLatin1Char('.'));
    QCOMPARE(lines[4], QString());
    // The version must be three dot-separated numbers, with exactly four digits in the last one.
    QVERIFY(QRegularExpression(QStringLiteral("^Version: \\d+\\.\\d+\\.\\d{4}$")).match(lines[5]).hasMatch());
    QCOMPARE(lines[6], QStringLiteral("Error: 9"));
    QCOMPARE(lines[7], QStringLiteral("Subscript out of range"));
    QCOMPARE(lines[8], QStringLiteral("frmMenu"));
    QCOMPARE(lines[9], QStringLiteral("LoadWorksheetSelection"));
    QCOMPARE(lines[10], QStringLiteral("Line: 4"));
    QCOMPARE(shown.title, QStringLiteral("Tallymoor"));
    QCOMPARE(shown.buttons, MsgButtons::OkCancel);
    QCOMPARE(shown.icon, MsgIcon::Information);
}

// Each of these error numbers must pass without any dialog.
void TestDiagnostics::silentNumbers_data()
{
    QTest::addColumn<int>("number");
    for (int n : {52, 396, 482, 483, 484})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestDiagnostics::silentNumbers()
{
    QFETCH(int, number);
    ScriptedDialogs dialogs;
    ErrorReport(QStringLiteral("m"), QStringLiteral("p"), number, QStringLiteral("d"), 0);
    QVERIFY(dialogs.messages.isEmpty());
}

// A disk failure replaces the generic report and offers only OK. The queued Cancel would end the
// process if it were acted on, so reaching the checks without ProcessEnded shows it is not.
void TestDiagnostics::diskFailureShowsItsOwnMessage()
{
    ScriptedDialogs dialogs;
    dialogs.messageAnswers.enqueue(MsgResult::Cancel);  // only OK is offered; nothing ends
    ErrorReport(QStringLiteral("m"), QStringLiteral("p"), ErrorNumber::DiskFailure, QStringLiteral("d"), 0);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(dialogs.messages[0].text,
             QStringLiteral("An internal disk or drive failure prevents reading from or writing to the disk.\r\n\r\n"
                            "Possible causes: \r\n\r\n"
                            "You tried to use a network drive, and the network is temporarily busy, or you are no "
                            "longer connected to the network.\r\n\r\n"
                            "The disk or drive has failed.\r\n\r\n"));
}

// A report answered OK returns normally. One answered Cancel calls the process ender, which here
// throws.
void TestDiagnostics::cancelEndsTheProcess()
{
    ScriptedDialogs dialogs;
    dialogs.messageAnswers.enqueue(MsgResult::Ok);
    ErrorReport(QStringLiteral("m"), QStringLiteral("p"), 9, QStringLiteral("d"), 0);  // returns
    dialogs.messageAnswers.enqueue(MsgResult::Cancel);
    QVERIFY_THROWS_EXCEPTION(ProcessEnded,
                             ErrorReport(QStringLiteral("m"), QStringLiteral("p"), 9, QStringLiteral("d"), 0));
}

// Every step runs even after earlier failures. Two StepErrors and one thrown exception give 3
// failures. Number 52 is in the procedure's silent list {52}, so it counts but shows nothing. The
// line number is the step's 1-based position: the third step reports "Line: 3". A thrown
// exception's what() text appears in its dialog.
void TestDiagnostics::guardedStepsReportAndGoOn()
{
    ScriptedDialogs dialogs;
    QStringList ran;
    const GuardedProcedure load{QStringLiteral("frmMenu"), QStringLiteral("Load"), {52}};
    const int failures = RunGuardedSteps(load, {
        Always([&] { ran << "one"; }),
        [&]() -> StepResult { ran << "two"; return StepError{52, QStringLiteral("Bad file name or number")}; },
        [&]() -> StepResult { ran << "three"; return StepError{9, QStringLiteral("Subscript out of range")}; },
        [&]() -> StepResult { ran << "four"; throw std::runtime_error("broken"); },
        Always([&] { ran << "five"; }),
    });
    QCOMPARE(failures, 3);
    QCOMPARE(ran, (QStringList{"one", "two", "three", "four", "five"}));
    QCOMPARE(dialogs.messages.size(), 2);  // 52 passes in silence
    QVERIFY(dialogs.messages[0].text.endsWith(QStringLiteral("frmMenu\r\nLoad\r\nLine: 3")));
    QVERIFY(dialogs.messages[1].text.contains(QStringLiteral("broken")));
}

// The run stops at the first StepError and returns false. It shows the short form "Error: N.
// description", titled with the name passed in and offering only OK.
void TestDiagnostics::selfReportingStopsAtTheFirstFailure()
{
    ScriptedDialogs dialogs;
    QStringList ran;
    const bool allRan = RunStepsUntilFailure(QStringLiteral("CloseForms"), {
        Always([&] { ran << "one"; }),
        [&]() -> StepResult { ran << "two"; return StepError{70, QStringLiteral("Permission denied")}; },
        Always([&] { ran << "three"; }),
    });
    QVERIFY(!allRan);
    QCOMPARE(ran, (QStringList{"one", "two"}));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Error: 70. Permission denied"));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("CloseForms"));
    QCOMPARE(dialogs.messages[0].buttons, MsgButtons::Ok);
}

// With tracing off, neither Trace nor QueryRegistrySettings may create the trace log.
void TestDiagnostics::noTraceFileWhenTracingIsOff()
{
    QVERIFY(!TraceOn);
    Trace(QStringLiteral("Sub Main"));
    QueryRegistrySettings();
    QVERIFY(!QFile::exists(TraceLogPath()));
}

// Each Trace call appends "Procedure: " plus the name and a CRLF, in call order.
void TestDiagnostics::traceLinesAreAppended()
{
    TraceOn = true;
    Trace(QStringLiteral("Sub Main"));
    Trace(QStringLiteral("LoadRoutines"));
    QFile log(TraceLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("Procedure: Sub Main\r\nProcedure: LoadRoutines\r\n"));

    // Without a documents folder the line is lost quietly.
    SetTraceFolder(QString());
    WriteTrace(QStringLiteral("lost"));
}

// DeleteLogFiles removes tmylog.tmp from the documents folder but leaves tmylog.txt.
void TestDiagnostics::oldLogIsDeletedAtStart()
{
    const QString docs = AppSettings.Folders.MyDocs;
    for (const char* name : {"/tmylog.tmp", "/tmylog.txt"}) {
        QFile f(docs + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    DeleteLogFiles();
    QVERIFY(!QFile::exists(docs + QStringLiteral("/tmylog.tmp")));
    QVERIFY(QFile::exists(docs + QStringLiteral("/tmylog.txt")));
    DeleteLogFiles();  // nothing left to delete: no complaint
}

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
