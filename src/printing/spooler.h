#pragma once

// The print spooler as the program asks it about a printer and the jobs
// sent there. The real one is CUPS (cupsspooler.h); tests stand in for it.

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

// What the spooler says about a printer.
struct SpoolerQueueState {
    enum class Kind {
        Accepting,     // the printer exists and takes jobs
        NoSpooler,     // the spooler does not answer
        NoPrinter,     // the spooler knows no printer of that name
        NotAccepting,  // the printer refuses new jobs
    };
    Kind kind = Kind::NoSpooler;
    // The spooler's own words, when it gave any: why it refuses jobs, or
    // why it could not be reached.
    QString detail;
};

struct SpooledJob {
    enum class State { Waiting, Printing, Stopped, Cancelled, Aborted, Completed };
    int id = 0;
    QString title;
    State state = State::Waiting;
    QString detail;  // the spooler's message about the job, if any
};

// The outcome of the last request this thread made of the spooler: the
// job's hand-over, when it was the last one.
struct SpoolerRequestStatus {
    bool made = true;  // false: no request since MarkHandOver()
    bool ok = true;
    QString detail;
};

class Spooler {
public:
    virtual ~Spooler() = default;
    virtual SpoolerQueueState Queue(const QString& printer) = 0;
    // This user's jobs on the printer, finished ones included; no value
    // when the spooler does not answer.
    virtual std::optional<QList<SpooledJob>> Jobs(const QString& printer) = 0;
    // Called before the job is drawn, so that LastRequest() can tell
    // whether the job was handed over at all.
    virtual void MarkHandOver() = 0;
    virtual SpoolerRequestStatus LastRequest() = 0;
    // The size in millimetres of the paper the default printer takes
    // unless told otherwise; none without a default printer, or when the
    // spooler does not say.
    virtual std::optional<QSizeF> DefaultPaperSize() { return std::nullopt; }
};
