#pragma once

// A PDF file that appears under its name only once it is complete. The
// pages go to a temporary file beside it, which Commit puts in place of
// any file of that name; a job that fails or is given up, a full disk, a
// folder that is gone or a file that may not be written leave nothing
// behind, the file that was there before stays as it was, and the reason
// is said in words a user understands.

#include "printing/printdevice.h"

#include <QString>
#include <functional>
#include <memory>

class StagedFile;

class PdfFile {
public:
    // failAfterBytes (tests): the disk is "full" after that many bytes.
    explicit PdfFile(const QString& path, qint64 failAfterBytes = -1);
    ~PdfFile();  // discards an uncommitted file
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    const QString& path() const { return mPath; }
    // Opens the temporary file; false, with the reason, when the folder
    // cannot take it.
    bool Open(QString* error, const QString& title = QStringLiteral("Tallymoor worksheet"));
    // The device a print job draws on; only while open.
    PrintDevice& Device();
    // The job on Device() must have ended. Writes the rest of the PDF and
    // syncs it to the disk: false, with the reason, when anything could not
    // be written; the temporary file is gone then. Nothing is replaced yet.
    bool Finish(QString* error);
    // The finished file, for CommitAll with the other files of a job.
    StagedFile& Staged();
    // Finish, then put the file in place.
    bool Commit(QString* error);
    void Discard();

private:
    struct Writing;
    QString mPath;
    qint64 mFailAfterBytes;
    bool mFinished = false;
    std::unique_ptr<Writing> mWriting;
};

// The message for a PDF file that could not be written, and why.
QString PdfWriteErrorMessage(const QString& path, const QString& reason);

struct PdfFileResult {
    int Pages = 0;
    QString Error;   // why no file was written; empty on success or for no pages
    bool Written() const { return Pages > 0 && Error.isEmpty(); }
};

// One job into a PdfFile: printJob prints on the device and returns the
// pages; no pages leave no file.
PdfFileResult WritePdfFile(const QString& path, const QString& title,
                           const std::function<int(PrintDevice&)>& printJob, qint64 failAfterBytes = -1);
