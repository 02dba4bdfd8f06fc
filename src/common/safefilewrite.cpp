#include "common/safefilewrite.h"

#include <QSaveFile>

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error,
                     const ByteWriter& writer)
{
    QSaveFile file(path);
    // Never fall back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const bool written = writer ? writer(file, bytes) : file.write(bytes) == bytes.size();
    // The bytes may still sit in the file's buffer. Flushed here, a full
    // disk shows as a failure: commit() would flush them too, but it
    // replaces the old file even when only part of them could be written.
    if (!written || !file.flush()) {
        if (error)
            *error = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                         ? QStringLiteral("The file could not be written completely.")
                         : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
