#include "printing/pdffile.h"

#include "settings/globals.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

struct PdfFile::Writing {
    explicit Writing(const QString& path) : file(path) {}
    // The writer draws into the file, so it goes first. A PDF writer
    // leaves its device open when the job ends, which the file needs: only
    // commit() or cancelWriting() may close it.
    QSaveFile file;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<PagedPrintDevice> device;
};

PdfFile::PdfFile(const QString& path) : mPath(path) {}

PdfFile::~PdfFile() { Discard(); }

bool PdfFile::Open(QString* error)
{
    Discard();
    auto open = std::make_unique<Writing>(mPath);
    // Never write into the old file in place.
    open->file.setDirectWriteFallback(false);
    if (!open->file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = open->file.errorString();
        return false;
    }
    open->writer = std::make_unique<QPdfWriter>(&open->file);
    // What Export as PDF writes into the file's properties.
    open->writer->setTitle(QStringLiteral("Tallymoor worksheet"));
    open->writer->setCreator(QString::fromLatin1(AppTitle));
    open->device = std::make_unique<PagedPrintDevice>(open->writer.get());
    mWriting = std::move(open);
    return true;
}

PrintDevice& PdfFile::Device()
{
    Q_ASSERT(mWriting);
    return *mWriting->device;
}

bool PdfFile::Commit(QString* error)
{
    if (!mWriting) {
        if (error)
            *error = QStringLiteral("The file was not opened.");
        return false;
    }
    std::unique_ptr<Writing> open = std::move(mWriting);
    open->device.reset();
    open->writer.reset();
    if (open->file.commit())
        return true;
    if (error)
        *error = open->file.errorString();
    return false;
}

void PdfFile::Discard()
{
    if (!mWriting)
        return;
    mWriting->device.reset();
    mWriting->writer.reset();
    mWriting->file.cancelWriting();
    mWriting.reset();
}

QString PdfWriteErrorMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("The PDF file could not be written: %1 (%2)")
        .arg(QDir::toNativeSeparators(path), reason);
}
