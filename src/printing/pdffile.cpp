#include "printing/pdffile.h"

#include "settings/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Passes every write on to the file and remembers a short one: the PDF
// writer itself never reports that the disk filled up.
class CheckedDevice : public QIODevice {
public:
    CheckedDevice(QSaveFile* file, qint64 budget) : mFile(file), mBudget(budget)
    {
        open(QIODevice::WriteOnly);
    }
    bool failed() const { return mFailed; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (mFailed)
            return -1;
        qint64 allowed = length;
        if (mBudget >= 0) {
            allowed = std::min(length, mBudget);
            mBudget -= allowed;
        }
        const qint64 written = allowed > 0 ? mFile->write(data, allowed) : 0;
        if (written != length) {
            mFailed = true;
            return -1;
        }
        return written;
    }

private:
    QSaveFile* mFile;
    qint64 mBudget;
    bool mFailed = false;
};

QString Reason(const QSaveFile& file, bool full)
{
    if (full || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("The disk is full.");
    if (file.error() == QFileDevice::PermissionsError)
        return QStringLiteral("Permission to write there was denied.");
    return file.errorString().isEmpty() ? QStringLiteral("The file could not be written.") : file.errorString();
}

}  // namespace

struct PdfFile::Writing {
    Writing(const QString& path, qint64 budget) : file(path), checked(&file, budget) {}
    // The writer draws into the file through the check, so both go first.
    // Only commit() or cancelWriting() may close the file.
    QSaveFile file;
    CheckedDevice checked;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<PagedPrintDevice> device;
};

PdfFile::PdfFile(const QString& path, qint64 failAfterBytes) : mPath(path), mFailAfterBytes(failAfterBytes) {}

PdfFile::~PdfFile() { Discard(); }

bool PdfFile::Open(QString* error, const QString& title)
{
    Discard();
    const QFileInfo target(mPath);
    if (!target.absoluteDir().exists()) {
        if (error)
            *error = QStringLiteral("The folder %1 does not exist.")
                         .arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    auto open = std::make_unique<Writing>(mPath, mFailAfterBytes);
    // Never write into the old file in place.
    open->file.setDirectWriteFallback(false);
    if (!open->file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QFileInfo(target.absolutePath()).isWritable()
                         ? Reason(open->file, false)
                         : QStringLiteral("Permission to write in %1 was denied.")
                               .arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    open->checked.open(QIODevice::WriteOnly);
    open->writer = std::make_unique<QPdfWriter>(&open->checked);
    open->writer->setTitle(title);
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
    if (open->checked.failed() || open->file.error() != QFileDevice::NoError) {
        if (error)
            *error = Reason(open->file, open->checked.failed());
        open->file.cancelWriting();
        return false;
    }
    if (open->file.commit())
        return true;
    if (error)
        *error = Reason(open->file, false);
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

PdfFileResult WritePdfFile(const QString& path, const QString& title,
                           const std::function<int(PrintDevice&)>& printJob, qint64 failAfterBytes)
{
    PdfFileResult result;
    PdfFile file(path, failAfterBytes);
    if (!file.Open(&result.Error, title))
        return result;
    result.Pages = printJob(file.Device());
    if (result.Pages <= 0) {
        file.Discard();
        return result;
    }
    file.Commit(&result.Error);
    return result;
}
