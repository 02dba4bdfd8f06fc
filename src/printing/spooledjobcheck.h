#pragma once

// A print job checked with the spooler, so that a job that never reached
// it is said instead of passing for printed: before anything is drawn,
// that the printer exists and takes jobs; once the job has been drawn,
// that it was handed over, the spooler accepted it and has not given it
// up. The message names the printer and the reason.

#include "printing/spooler.h"

#include <QString>

// "Nothing was printed on the printer ..." and the reason.
QString NotPrintedMessage(const QString& printer, const QString& reason);

class SpooledJobCheck {
public:
    // title: the job's name as the spooler lists it.
    SpooledJobCheck(Spooler& spooler, QString printer, QString title);

    // False, with Message(), when the printer cannot take a job now.
    bool Before();
    // Right after the job was handed over (before any other request of
    // the spooler): false, with Message(), when the job was not handed
    // over, the spooler refused it or gave it up.
    bool After();
    const QString& Message() const { return mMessage; }
    // The spooler's number of the job, when it still lists it.
    int JobId() const { return mJobId; }

private:
    bool Fail(const QString& reason);

    Spooler& mSpooler;
    QString mPrinter;
    QString mTitle;
    int mNewestBefore = 0;
    int mJobId = 0;
    QString mMessage;
};
