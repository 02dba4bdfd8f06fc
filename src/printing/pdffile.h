#pragma once

// A PDF file that appears under its name only once it is complete. The
// pages go to a temporary file beside it, which Commit puts in place of
// any file of that name; a job that fails or is given up leaves nothing
// behind, and the file that was there before stays as it was.

#include "printing/printdevice.h"

#include <QString>
#include <memory>

class PdfFile {
public:
    explicit PdfFile(const QString& path);
    ~PdfFile();  // discards an uncommitted file
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    const QString& path() const { return mPath; }
    // Opens the temporary file; false, with the reason, when the folder
    // cannot take it.
    bool Open(QString* error);
    // The device a print job draws on; only while open.
    PrintDevice& Device();
    // The job on Device() must have ended. False, with the reason, when
    // anything could not be written; the temporary file is gone then.
    bool Commit(QString* error);
    void Discard();

private:
    struct Writing;
    QString mPath;
    std::unique_ptr<Writing> mWriting;
};

// The message for a PDF file that could not be written, and why.
QString PdfWriteErrorMessage(const QString& path, const QString& reason);
