// A print job checked with the spooler: the check's rules against a
// stand-in spooler, and real jobs through a private cupsd that the suite
// starts, stops and sets to reject jobs.

#include "page/pagemodel.h"
#include "page/worksheetsetup.h"
#include "printing/cupsspooler.h"
#include "printing/spooledjobcheck.h"
#include "printing/systempaper.h"
#include "printing/ui/printerdevice.h"
#include "printing/ui/printmenu.h"
#include "support/needs.h"
#include "support/privatecupsd.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"
#include "support/testdocument.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QQueue>
#include <QtTest>

#include <memory>

using JobList = std::optional<QList<SpooledJob>>;
// QTest data columns and QFETCH need these types declared to the meta-type system.
Q_DECLARE_METATYPE(SpoolerQueueState)
Q_DECLARE_METATYPE(JobList)
Q_DECLARE_METATYPE(SpoolerRequestStatus)

namespace {

// The title the check matches against the spooler's jobs to find its own.
const QString Title = QStringLiteral("Tallymoor worksheet");
// The private cupsd queue, made the current printer, and the name every warning must quote.
const QString Queue = QStringLiteral("Room-12");

// A spooler whose answers are set by the test. Each Jobs call dequeues one answer in order, and
// once the queue is empty it returns an empty JobList, meaning no list at all.
class StandInSpooler : public Spooler {
public:
    SpoolerQueueState queue{SpoolerQueueState::Kind::Accepting, QString()};
    QQueue<JobList> jobs;  // one answer per request
    SpoolerRequestStatus lastRequest;

    SpoolerQueueState Queue(const QString&) override { return queue; }
    JobList Jobs(const QString&) override { return jobs.isEmpty() ? JobList() : jobs.dequeue(); }
    void MarkHandOver() override { marked = true; }
    // Reports the set status only after MarkHandOver; before that it gives a default status.
    SpoolerRequestStatus LastRequest() override { return marked ? lastRequest : SpoolerRequestStatus{}; }
    // Lets the test see whether the check marked the hand-over.
    bool marked = false;
};

// By default builds a waiting job with the worksheet's title.
SpooledJob Job(int id, const QString& title = Title, SpooledJob::State state = SpooledJob::State::Waiting,
               const QString& detail = QString())
{
    SpooledJob job;
    job.id = id;
    job.title = title;
    job.state = state;
    job.detail = detail;
    return job;
}

// The real spooler, which the stand-in stops once the check before the
// job has passed: the spooler goes away while the job is drawn.
class StopsDuringTheJob : public Spooler {
public:
    explicit StopsDuringTheJob(PrivateCupsd& cupsd) : mCupsd(cupsd) {}
    SpoolerQueueState Queue(const QString& printer) override { return mReal.Queue(printer); }
    JobList Jobs(const QString& printer) override
    {
        JobList answer = mReal.Jobs(printer);
        // Stops on the first Jobs request, the check's own before the job, after its answer is
        // already taken. The hand-over and the request after the job then find no spooler.
        if (++mRequests == 1)
            mCupsd.Stop();
        return answer;
    }
    void MarkHandOver() override { mReal.MarkHandOver(); }
    SpoolerRequestStatus LastRequest() override { return mReal.LastRequest(); }

private:
    // A reference: the PrivateCupsd must outlive this object.
    PrivateCupsd& mCupsd;
    CupsSpooler mReal;
    int mRequests = 0;
};

using Sheet = OneLabelDocument;

}  // namespace

// The table test drives SpooledJobCheck with StandInSpooler. The other tests print for real
// through a private cupsd, and skip when the tools it needs are missing.
class TestSpooler : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempStore> mStore;
    // Records the messages the program shows instead of displaying them.
    std::unique_ptr<ScriptedDialogs> mDialogs;
    std::unique_ptr<PrivateCupsd> mCupsd;
    Sheet mSheet;

    // A private spooler with the queue Room-12, the current printer.
    bool StartSpooler()
    {
        mCupsd = std::make_unique<PrivateCupsd>();
        if (!mCupsd->Start() || !mCupsd->AddQueue(Queue))
            return false;
        SetCurrentPrinterName(Queue);
        // Passes only if the private queue is the one printer Qt sees.
        return QPrinterInfo::availablePrinterNames() == QStringList{Queue};
    }
    void VerifyOneWarningNaming(const QString& reason)
    {
        // Exactly one message, a warning, must have been shown.
        QCOMPARE(mDialogs->messages.size(), 1);
        QCOMPARE(mDialogs->messages[0].icon, MsgIcon::Warning);
        const QString text = mDialogs->messages[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Nothing was printed on the printer \"Room-12\".")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
    }

private slots:
    void init()
    {
        mStore = std::make_unique<TempStore>();
        mDialogs = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        // Destroys in the reverse of the order of creation.
        mCupsd.reset();
        mDialogs.reset();
        mStore.reset();
    }

    void checkNamesThePrinterAndTheReason_data();
    void checkNamesThePrinterAndTheReason();
    void printedJobIsConfirmedByTheSpooler();
    void defaultPrintersPaperIsAsked();
    void spoolerStoppedBeforeTheJob();
    void spoolerStoppedDuringTheJob();
    void queueThatRejectsJobs();
    void printFromThePreviewIsChecked();
};

void TestSpooler::checkNamesThePrinterAndTheReason_data()
{
    using Kind = SpoolerQueueState::Kind;
    using State = SpooledJob::State;
    // Each row gives the queue state, the job lists before and after the job, and the hand-over
    // status, with the outcome expected.
    QTest::addColumn<SpoolerQueueState>("queue");
    QTest::addColumn<JobList>("before");
    QTest::addColumn<SpoolerRequestStatus>("handOver");
    QTest::addColumn<JobList>("after");
    QTest::addColumn<bool>("passesBefore");
    // The reason is the message text after the fixed heading.
    QTest::addColumn<QString>("reason");   // empty: the job went through
    QTest::addColumn<int>("jobId");        // the job found afterwards

    const SpoolerQueueState accepting{Kind::Accepting, QString()};
    const SpoolerRequestStatus ok{true, true, QStringLiteral("successful-ok")};
    const SpoolerRequestStatus none{false, false, QStringLiteral("marked")};
    // Jobs 7 and 9 are already known before ours; with() adds one new job after them.
    const QList<SpooledJob> earlier{Job(7), Job(9, Title, State::Completed)};
    const auto with = [&](const SpooledJob& job) { return JobList(earlier + QList<SpooledJob>{job}); };

    // A new job with our title that is printing confirms the print, and its id, 10, is kept.
    QTest::newRow("confirmed") << accepting << JobList(earlier) << ok << with(Job(10, Title, State::Printing))
                               << true << QString() << 10;
    QTest::newRow("already printed") << accepting << JobList(earlier) << ok
                                     << with(Job(10, Title, State::Completed)) << true << QString() << 10;
    // A spooler that keeps no history forgets a finished job at once; one
    // stopped right after accepting the job prints it when it runs again.
    QTest::newRow("accepted, forgotten") << accepting << JobList(earlier) << ok << JobList(earlier) << true
                                         << QString() << 0;
    QTest::newRow("accepted, spooler gone") << accepting << JobList(earlier) << ok << JobList() << true
                                            << QString() << 0;
    // A new job with another title is not ours. It is ignored, so the check passes with job id 0
    // even though that job aborted.
    QTest::newRow("another document is not ours")
        << accepting << JobList(earlier) << ok << with(Job(10, QStringLiteral("Letter"), State::Aborted)) << true
        << QString() << 0;

    // A failed queue query stops the job before it starts, and the spooler's text is added to the
    // reason.
    QTest::newRow("no spooler") << SpoolerQueueState{Kind::NoSpooler, QStringLiteral("Connection refused")}
                                << JobList() << ok << JobList() << false
                                << QStringLiteral("The print spooler (CUPS) is not running or does not "
                                                  "answer: Connection refused")
                                << 0;
    QTest::newRow("no such printer") << SpoolerQueueState{Kind::NoPrinter, QString()} << JobList() << ok
                                     << JobList() << false
                                     << QStringLiteral("The print spooler has no printer of that name.") << 0;
    QTest::newRow("rejecting") << SpoolerQueueState{Kind::NotAccepting, QStringLiteral("Out of paper")}
                               << JobList() << ok << JobList() << false
                               << QStringLiteral("The printer is not accepting jobs: Out of paper") << 0;
    // An accepting queue whose job list cannot be read still fails before the job.
    QTest::newRow("no job list") << accepting << JobList() << ok << JobList() << false
                                 << QStringLiteral("The print spooler (CUPS) is not running or does not answer.")
                                 << 0;
    // A hand-over request that was made but failed fails after the job, naming the spooler's text.
    QTest::newRow("spooler gone during the job")
        << accepting << JobList(earlier) << SpoolerRequestStatus{true, false, QStringLiteral("Connection refused")}
        << JobList() << true
        << QStringLiteral("The print spooler (CUPS) is not running or does not answer: Connection refused") << 0;
    QTest::newRow("job refused") << accepting << JobList(earlier)
                                 << SpoolerRequestStatus{true, false, QStringLiteral("Not allowed to print.")}
                                 << JobList(earlier) << true
                                 << QStringLiteral("The print spooler refused the job: Not allowed to print.")
                                 << 0;
    // With no request made after the mark, the job never reached the spooler, even though a job
    // shows up in the list.
    QTest::newRow("nothing handed over") << accepting << JobList(earlier) << none << with(Job(10)) << true
                                         << QStringLiteral("The job did not reach the print spooler.") << 0;
    // An aborted job of ours fails with the spooler's detail, and its id is still reported.
    QTest::newRow("given up") << accepting << JobList(earlier) << ok
                              << with(Job(10, Title, State::Aborted, QStringLiteral("Filter failed"))) << true
                              << QStringLiteral("The print spooler gave up the job: Filter failed") << 10;
}

void TestSpooler::checkNamesThePrinterAndTheReason()
{
    QFETCH(SpoolerQueueState, queue);
    QFETCH(JobList, before);
    QFETCH(SpoolerRequestStatus, handOver);
    QFETCH(JobList, after);
    QFETCH(bool, passesBefore);
    QFETCH(QString, reason);
    QFETCH(int, jobId);

    StandInSpooler spooler;
    spooler.queue = queue;
    // Two answers are queued: the first for Before, the second for After.
    spooler.jobs << before << after;
    spooler.lastRequest = handOver;
    SpooledJobCheck check(spooler, Queue, Title);
    QCOMPARE(check.Before(), passesBefore);
    // Marked only once the check has made its own requests.
    QCOMPARE(spooler.marked, passesBefore);
    // After and JobId are only asked once Before has passed.
    if (passesBefore) {
        QVERIFY(check.Message().isEmpty());
        QCOMPARE(check.After(), reason.isEmpty());
        QCOMPARE(check.JobId(), jobId);
    }
    if (reason.isEmpty())
        QVERIFY(check.Message().isEmpty());
    else
        QCOMPARE(check.Message(), QStringLiteral("Nothing was printed on the printer \"Room-12\".\n\n") + reason);
}

void TestSpooler::printedJobIsConfirmedByTheSpooler()
{
    TALLYMOOR_REQUIRE(PrivateCupsd::Missing().isEmpty(), qPrintable(PrivateCupsd::Missing()));
    QVERIFY2(StartSpooler(), qPrintable(mCupsd->Error()));
    // With the copy texts "2" and "1" the print returns 3, and one job reaches the queue.
    QCOMPARE(PrintToCurrentPrinter(&mSheet, QStringLiteral("2"), QStringLiteral("1")), std::optional<int>(3));
    QVERIFY2(mDialogs->messages.isEmpty(), qPrintable(mDialogs->lastText()));
    QCOMPARE(mCupsd->Jobs(Queue).size(), 1);

    // The check asks the real spooler as the job does.
    CupsSpooler spooler;
    QCOMPARE(int(spooler.Queue(Queue).kind), int(SpoolerQueueState::Kind::Accepting));
    QCOMPARE(int(spooler.Queue(QStringLiteral("Room-13")).kind), int(SpoolerQueueState::Kind::NoPrinter));
    const JobList jobs = spooler.Jobs(Queue);
    QVERIFY(jobs && jobs->size() == 1);
    QCOMPARE(jobs->first().title, Title);
    // cupsd names the job as the queue, a hyphen and the id, so the id CupsSpooler reports matches
    // it.
    QCOMPARE(mCupsd->Jobs(Queue), QStringList{Queue + QLatin1Char('-') + QString::number(jobs->first().id)});
    // The mark tells a request made after it from none.
    spooler.MarkHandOver();
    // Straight after the mark no request has been made.
    QVERIFY(!spooler.LastRequest().made);
    spooler.MarkHandOver();
    spooler.Queue(Queue);
    const SpoolerRequestStatus made = spooler.LastRequest();
    // Any request after the mark, here a queue query, counts as made.
    QVERIFY(made.made && made.ok);
}

void TestSpooler::defaultPrintersPaperIsAsked()
{
    TALLYMOOR_REQUIRE(PrivateCupsd::Missing().isEmpty(), qPrintable(PrivateCupsd::Missing()));
    QVERIFY2(StartSpooler(), qPrintable(mCupsd->Error()));
    CupsSpooler spooler;
    // A printer that is not the default says nothing of the paper.
    QVERIFY(!spooler.DefaultPaperSize());
    // With no default paper from the printer, the locale decides: de_DE gives A4.
    QCOMPARE(SystemPaper(spooler, QLocale(QStringLiteral("de_DE"))), PaperA4);

    QVERIFY2(mCupsd->MakeDefault(Queue, QStringLiteral("na_letter_8.5x11in")), qPrintable(mCupsd->Error()));
    // The default printer's paper is given in millimetres: Letter as 215.9 by 279.4.
    QCOMPARE(spooler.DefaultPaperSize(), std::optional<QSizeF>(QSizeF(215.9, 279.4)));
    // The default printer's paper wins over the locale's.
    QCOMPARE(SystemPaper(spooler, QLocale(QStringLiteral("de_DE"))), PaperLetter);
    QVERIFY2(mCupsd->MakeDefault(Queue, QStringLiteral("iso_a4_210x297mm")), qPrintable(mCupsd->Error()));
    QCOMPARE(SystemPaper(spooler, QLocale(QStringLiteral("en_US"))), PaperA4);

    // A spooler that does not answer leaves the locale's paper.
    mCupsd->Stop();
    QVERIFY(!spooler.DefaultPaperSize());
    // A spooler that does not answer gives no paper, so en_US gives Letter.
    QCOMPARE(SystemPaper(spooler, QLocale(QStringLiteral("en_US"))), PaperLetter);
}

void TestSpooler::spoolerStoppedBeforeTheJob()
{
    TALLYMOOR_REQUIRE(PrivateCupsd::Missing().isEmpty(), qPrintable(PrivateCupsd::Missing()));
    QVERIFY2(StartSpooler(), qPrintable(mCupsd->Error()));
    mCupsd->Stop();
    // With the spooler stopped before printing, nothing is printed, no count is returned, and one
    // warning is shown.
    QCOMPARE(PrintToCurrentPrinter(&mSheet, QStringLiteral("1"), QStringLiteral("1")), std::nullopt);
    VerifyOneWarningNaming(QStringLiteral("The print spooler (CUPS) is not running"));

    // From the Print dialog: the message, and the dialog stays open for
    // another printer.
    frmPrintMenu menu(&mSheet);
    menu.txtPrintWSCopies->setText(QStringLiteral("1"));
    menu.cmdPrint->click();
    QCOMPARE(mDialogs->messages.size(), 2);
    // The second warning comes from the dialog. Result 0 means the dialog was not accepted.
    QCOMPARE(menu.result(), 0);

    QVERIFY2(mCupsd->Start(), qPrintable(mCupsd->Error()));
    // After a restart the queue is empty, so no job was kept back for later.
    QCOMPARE(mCupsd->Jobs(Queue), QStringList());
}

void TestSpooler::spoolerStoppedDuringTheJob()
{
    TALLYMOOR_REQUIRE(PrivateCupsd::Missing().isEmpty(), qPrintable(PrivateCupsd::Missing()));
    QVERIFY2(StartSpooler(), qPrintable(mCupsd->Error()));
    StopsDuringTheJob spooler(*mCupsd);
    // Prints through the spooler that stops after the first job-list request.
    QCOMPARE(PrintToCurrentPrinter(&mSheet, QStringLiteral("1"), QStringLiteral("0"), spooler), std::nullopt);
    // Shows the stop really happened during the job.
    QVERIFY(!mCupsd->Running());
    VerifyOneWarningNaming(QStringLiteral("The print spooler (CUPS) is not running"));
    QVERIFY2(mCupsd->Start(), qPrintable(mCupsd->Error()));
    QCOMPARE(mCupsd->Jobs(Queue), QStringList());
}

void TestSpooler::queueThatRejectsJobs()
{
    TALLYMOOR_REQUIRE(PrivateCupsd::Missing().isEmpty(), qPrintable(PrivateCupsd::Missing()));
    QVERIFY2(StartSpooler(), qPrintable(mCupsd->Error()));
    // The queue refuses jobs with this reason, and the warning must quote it.
    QVERIFY2(mCupsd->Reject(Queue, QStringLiteral("Toner low")), qPrintable(mCupsd->Error()));
    QCOMPARE(PrintToCurrentPrinter(&mSheet, QStringLiteral("1"), QStringLiteral("1")), std::nullopt);
    VerifyOneWarningNaming(QStringLiteral("The printer is not accepting jobs: Toner low"));
    QCOMPARE(mCupsd->Jobs(Queue), QStringList());
}

void TestSpooler::printFromThePreviewIsChecked()
{
    TALLYMOOR_REQUIRE(PrivateCupsd::Missing().isEmpty(), qPrintable(PrivateCupsd::Missing()));
    QVERIFY2(StartSpooler(), qPrintable(mCupsd->Error()));
    QVERIFY2(mCupsd->Reject(Queue, QStringLiteral("Toner low")), qPrintable(mCupsd->Error()));
    // The modal windows in turn: the preview, then the print dialog that
    // its Print button opens.
    int previewPages = -1;
    bool printDialogAccepted = false;
    QTimer driver;
    // Polls every 50 ms for whichever modal window is open, since both run their own event loops
    // inside PreviewWorksheet.
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            printDialogAccepted = true;
            dialog->accept();
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal); preview && previewPages < 0) {
            previewPages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            for (QAction* action : preview->findChildren<QAction*>())
                if (action->text() == QLatin1String("Print"))
                    QTimer::singleShot(0, action, &QAction::trigger);
        }
    });
    driver.start(50);
    // Returns only when the preview closes.
    PreviewWorksheet(&mSheet, QStringLiteral("2"), QStringLiteral("1"));
    driver.stop();
    // The preview shows 3 pages for the copy texts "2" and "1", the same count the direct print
    // returns.
    QCOMPARE(previewPages, 3);
    QVERIFY(printDialogAccepted);
    VerifyOneWarningNaming(QStringLiteral("The printer is not accepting jobs: Toner low"));
    QCOMPARE(mCupsd->Jobs(Queue), QStringList());
}

// Runs under a QApplication, since the dialogs and the preview are widgets.
QTEST_MAIN(TestSpooler)
#include "tst_spooler.moc"
