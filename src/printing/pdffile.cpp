/*
 * Writes a PDF through a StagedFile. Open stages a temporary file and puts a QPdfWriter and a
 * PagedPrintDevice on it. The caller draws on Device(), then Finish closes the writer so the end
 * of the PDF is written and synced, and Commit puts the file in place. Discard, or the destructor,
 * drops an uncommitted file. Writing holds the three so that each outlives whatever draws into it.
 */
#include "printing/pdffile.h"

#include "common/stagedfile.h"
#include "settings/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

struct PdfFile::Writing {
    Writing(const QString& path, qint64 budget) : file(path, budget) {}
    // The writer draws into the file, so the file goes first.
    StagedFile file;
    // Declared after the file and before the device, so members are destroyed device first, then
    // writer, then file; the device keeps a pointer to the writer.
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<PagedPrintDevice> device;
};

PdfFile::PdfFile(const QString& path, qint64 failAfterBytes) : mPath(path), mFailAfterBytes(failAfterBytes) {}

PdfFile::~PdfFile() { Discard(); }

bool PdfFile::Open(QString* error, const QString& title)
{
    // Opening again first discards any file already open.
    Discard();
    auto open = std::make_unique<Writing>(mPath, mFailAfterBytes);
    if (!open->file.Begin(error))
        return false;
    open->writer = std::make_unique<QPdfWriter>(&open->file);
    open->writer->setTitle(title);
    open->writer->setCreator(QString::fromLatin1(AppTitle));
    open->device = std::make_unique<PagedPrintDevice>(open->writer.get());
    // mWriting is set only once everything is made, so a failed Begin leaves the object closed.
    mWriting = std::move(open);
    return true;
}

PrintDevice& PdfFile::Device()
{
    Q_ASSERT(mWriting);
    return *mWriting->device;
}

bool PdfFile::Finish(QString* error)
{
    if (!mWriting) {
        if (error)
            *error = QCoreApplication::translate("Printing", "The file was not opened.");
        return false;
    }
    // A second Finish succeeds without doing anything, which lets Commit follow an explicit
    // Finish.
    if (mFinished)
        return true;
    // Ending the writer writes the PDF's last part.
    mWriting->device.reset();
    mWriting->writer.reset();
    mFinished = mWriting->file.Finish(error);
    // After a failed finish the object counts as not opened again.
    if (!mFinished)
        mWriting.reset();
    return mFinished;
}

StagedFile& PdfFile::Staged()
{
    Q_ASSERT(mWriting);
    return mWriting->file;
}

bool PdfFile::Commit(QString* error)
{
    if (!Finish(error))
        return false;
    // mWriting is dropped whether or not the commit worked, so each Open writes at most one file.
    const bool committed = mWriting->file.Commit(error);
    mWriting.reset();
    mFinished = false;
    return committed;
}

void PdfFile::Discard()
{
    mFinished = false;
    if (!mWriting)
        return;
    mWriting->device.reset();
    mWriting->writer.reset();
    mWriting->file.Discard();
    mWriting.reset();
}

QString PdfWriteErrorMessage(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Printing", "The PDF file could not be written: %1 (%2)")
        .arg(QDir::toNativeSeparators(path), reason);
}

PdfFileResult WritePdfFile(const QString& path, const QString& title,
                           const std::function<int(PrintDevice&)>& printJob, qint64 failAfterBytes)
{
    PdfFileResult result;
    PdfFile file(path, failAfterBytes);
    if (!file.Open(&result.Error, title))
        return result;
    result.Pages = printJob(file.Device());
    // No pages discards the file and leaves Error empty, so Written() is false without a message.
    if (result.Pages <= 0) {
        file.Discard();
        return result;
    }
    // A failed commit fills Error but keeps Pages, and Written() is false.
    file.Commit(&result.Error);
    return result;
}
