/*
 * Checks a print job with a spooler on both sides of the hand-over, and builds the message to show
 * when it fails. Before asks for the printer's queue state, remembers the highest job number
 * already listed and marks the hand-over. After, called right after the job was sent, reads the
 * last request's status first, then finds the new job among the listed jobs by number and title.
 * Each failure goes through Fail, which stores the message and returns false.
 */
#include "printing/spooledjobcheck.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

QString WithDetail(const QString& sentence, const QString& detail)
{
    // An empty detail ends the sentence with a full stop; a detail follows after a colon, as in
    // "The printer is not accepting jobs: paused".
    return detail.isEmpty() ? sentence + QLatin1Char('.') : sentence + QStringLiteral(": ") + detail;
}

QString NoSpoolerReason(const QString& detail)
{
    return WithDetail(QCoreApplication::translate("Printing", "The print spooler (CUPS) is not running or does not answer"),
                      detail);
}

}  // namespace

QString NotPrintedMessage(const QString& printer, const QString& reason)
{
    const QString where = printer.isEmpty()
                              ? QCoreApplication::translate("Printing", "Nothing was printed.")
                              : QCoreApplication::translate("Printing", "Nothing was printed on the printer \"%1\".").arg(printer);
    return where + QStringLiteral("\n\n") + reason;
}

SpooledJobCheck::SpooledJobCheck(Spooler& spooler, QString printer, QString title)
    : mSpooler(spooler), mPrinter(std::move(printer)), mTitle(std::move(title))
{
}

bool SpooledJobCheck::Fail(const QString& reason)
{
    mMessage = NotPrintedMessage(mPrinter, reason);
    return false;
}

bool SpooledJobCheck::Before()
{
    // Cleared first so a passing check never keeps an earlier message.
    mMessage.clear();
    const SpoolerQueueState queue = mSpooler.Queue(mPrinter);
    switch (queue.kind) {
    case SpoolerQueueState::Kind::NoSpooler:
        return Fail(NoSpoolerReason(queue.detail));
    case SpoolerQueueState::Kind::NoPrinter:
        return Fail(mPrinter.isEmpty() ? QCoreApplication::translate("Printing", "No printer is installed.")
                                       : QCoreApplication::translate("Printing", "The print spooler has no printer of that name."));
    case SpoolerQueueState::Kind::NotAccepting:
        return Fail(WithDetail(QCoreApplication::translate("Printing", "The printer is not accepting jobs"), queue.detail));
    case SpoolerQueueState::Kind::Accepting:
        break;
    }
    const auto jobs = mSpooler.Jobs(mPrinter);
    // A queue that answers while its job list does not counts as no spooler.
    if (!jobs)
        return Fail(NoSpoolerReason(QString()));
    // Job numbers only grow: the new job is the one above all of these.
    mNewestBefore = 0;
    for (const SpooledJob& job : *jobs)
        mNewestBefore = std::max(mNewestBefore, job.id);
    // Marks the request state, so that LastRequest in After can tell whether the job was handed
    // over.
    mSpooler.MarkHandOver();
    return true;
}

bool SpooledJobCheck::After()
{
    mMessage.clear();
    mJobId = 0;
    // First: any other request would replace what the hand-over left.
    const SpoolerRequestStatus handOver = mSpooler.LastRequest();
    if (!handOver.made)
        return Fail(QCoreApplication::translate("Printing", "The job did not reach the print spooler."));
    const auto jobs = mSpooler.Jobs(mPrinter);
    // A refused hand-over while the job list no longer answers is put down to the spooler, not to
    // the job.
    if (!handOver.ok) {
        if (!jobs)
            return Fail(NoSpoolerReason(handOver.detail));
        return Fail(WithDetail(QCoreApplication::translate("Printing", "The print spooler refused the job"), handOver.detail));
    }
    // Accepted. A spooler that keeps no history may have printed and
    // forgotten it already, and one that stops now prints it once it runs
    // again: only a job it gave up is a failure.
    if (!jobs)
        return true;
    // Keeps the highest matching number above those seen in Before. With 40 seen before, jobs 41
    // and 43 titled like this one and 42 titled otherwise, mJobId ends at 43; no match leaves 0.
    for (const SpooledJob& job : *jobs) {
        if (job.id > std::max(mNewestBefore, mJobId) && job.title == mTitle)
            mJobId = job.id;
    }
    // Only Cancelled and Aborted fail; a waiting, printing, stopped or completed job passes.
    for (const SpooledJob& job : *jobs) {
        if (job.id == mJobId &&
            (job.state == SpooledJob::State::Cancelled || job.state == SpooledJob::State::Aborted))
            return Fail(WithDetail(QCoreApplication::translate("Printing", "The print spooler gave up the job"), job.detail));
    }
    return true;
}
