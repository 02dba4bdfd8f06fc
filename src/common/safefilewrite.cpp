/*
 * Writes bytes through a StagedFile in the order Begin, write, Finish, Commit. The write is either
 * the given writer or one plain write. A short write returns before Finish, and the StagedFile's
 * destructor then removes the temporary.
 */
#include "common/safefilewrite.h"

#include "common/stagedfile.h"

#include <QCoreApplication>

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error,
                     const ByteWriter& writer)
{
    StagedFile file(path);
    if (!file.Begin(error))
        return false;
    const bool written = writer ? writer(file, bytes) : file.write(bytes) == bytes.size();
    if (!written) {
        if (error)
            *error = QCoreApplication::translate("Files", "The file could not be written completely.");
        return false;  // the temporary file goes with file
    }
    return file.Finish(error) && file.Commit(error);
}
