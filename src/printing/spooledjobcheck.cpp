#include "printing/spooledjobcheck.h"

#include <algorithm>
#include <utility>

namespace {

QString WithDetail(const QString& sentence, const QString& detail)
{
    return detail.isEmpty() ? sentence + QLatin1Char('.') : sentence + QStringLiteral(": ") + detail;
}

QString NoSpoolerReason(const QString& detail)
{
    return WithDetail(QStringLiteral("The print spooler (CUPS) is not running or does not answer"),
                      detail);
}

}  // namespace

QString NotPrintedMessage(const QString& printer, const QString& reason)
{
    const QString where = printer.isEmpty()
                              ? QStringLiteral("Nothing was printed.")
                              : QStringLiteral("Nothing was printed on the printer \"%1\".").arg(printer);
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
    mMessage.clear();
    const SpoolerQueueState queue = mSpooler.Queue(mPrinter);
    switch (queue.kind) {
    case SpoolerQueueState::Kind::NoSpooler:
        return Fail(NoSpoolerReason(queue.detail));
    case SpoolerQueueState::Kind::NoPrinter:
        return Fail(mPrinter.isEmpty() ? QStringLiteral("No printer is installed.")
                                       : QStringLiteral("The print spooler has no printer of that name."));
    case SpoolerQueueState::Kind::NotAccepting:
        return Fail(WithDetail(QStringLiteral("The printer is not accepting jobs"), queue.detail));
    case SpoolerQueueState::Kind::Accepting:
        break;
    }
    const auto jobs = mSpooler.Jobs(mPrinter);
    if (!jobs)
        return Fail(NoSpoolerReason(QString()));
    // Job numbers only grow: the new job is the one above all of these.
    mNewestBefore = 0;
    for (const SpooledJob& job : *jobs)
        mNewestBefore = std::max(mNewestBefore, job.id);
    return true;
}

bool SpooledJobCheck::After()
{
    mMessage.clear();
    mJobId = 0;
    // First: any other request would overwrite what the hand-over left.
    const SpoolerRequestStatus handOver = mSpooler.LastRequest();
    const auto jobs = mSpooler.Jobs(mPrinter);
    if (!jobs)
        return Fail(NoSpoolerReason(handOver.ok ? QString() : handOver.detail));
    const SpooledJob* ours = nullptr;
    for (const SpooledJob& job : *jobs) {
        if (job.id > mNewestBefore && job.title == mTitle && (!ours || job.id > ours->id))
            ours = &job;
    }
    if (!ours) {
        if (!handOver.ok)
            return Fail(WithDetail(QStringLiteral("The print spooler refused the job"), handOver.detail));
        return Fail(QStringLiteral("The job did not reach the print spooler."));
    }
    mJobId = ours->id;
    if (ours->state == SpooledJob::State::Cancelled || ours->state == SpooledJob::State::Aborted)
        return Fail(WithDetail(QStringLiteral("The print spooler gave up the job"), ours->detail));
    return true;
}
