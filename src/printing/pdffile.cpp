#include "printing/pdffile.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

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

PdfFileResult WritePdfFile(const QString& path, const QString& title,
                           const std::function<int(PrintDevice&)>& printJob, qint64 failAfterBytes)
{
    PdfFileResult result;
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        result.Error = QStringLiteral("The folder %1 does not exist.")
                           .arg(QDir::toNativeSeparators(target.absolutePath()));
        return result;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        result.Error = Reason(file, false);
        if (!QFileInfo(target.absolutePath()).isWritable())
            result.Error = QStringLiteral("Permission to write in %1 was denied.")
                               .arg(QDir::toNativeSeparators(target.absolutePath()));
        return result;
    }
    CheckedDevice device(&file, failAfterBytes);
    {
        QPdfWriter writer(&device);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tallymoor"));
        PagedPrintDevice paged(&writer);
        result.Pages = printJob(paged);
    }   // the writer finishes the file here
    if (result.Pages <= 0) {
        file.cancelWriting();
        return result;
    }
    if (device.failed() || file.error() != QFileDevice::NoError) {
        result.Error = Reason(file, device.failed());
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        result.Error = Reason(file, false);
    return result;
}
