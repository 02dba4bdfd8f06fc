#pragma once

// The spooler the program prints through: CUPS, asked over its own
// connection with a time limit, so that a spooler that hangs cannot hold
// the program for long.

#include "printing/spooler.h"

class CupsSpooler : public Spooler {
public:
    SpoolerQueueState Queue(const QString& printer) override;
    std::optional<QList<SpooledJob>> Jobs(const QString& printer) override;
    void MarkHandOver() override;
    SpoolerRequestStatus LastRequest() override;
    std::optional<QSizeF> DefaultPaperSize() override;

private:
    QString mMark;
};

// The one the Print command uses.
Spooler& SystemSpooler();
