#pragma once

// A PDF file written safely: the pages go to a temporary file beside the
// target, which replaces the target only once every byte is on disk. A
// job that prints nothing, a full disk, a folder that is gone or a file
// that may not be written leave no file behind (and an older file of that
// name untouched), and say why.

#include "printing/printdevice.h"

#include <QString>
#include <functional>

struct PdfFileResult {
    int Pages = 0;
    QString Error;   // why no file was written; empty on success or for no pages
    bool Written() const { return Pages > 0 && Error.isEmpty(); }
};

// printJob prints on the device and returns the pages printed. The title
// goes into the PDF's document information. failAfterBytes (tests) makes
// the disk "full" after that many bytes.
PdfFileResult WritePdfFile(const QString& path, const QString& title,
                           const std::function<int(PrintDevice&)>& printJob, qint64 failAfterBytes = -1);
