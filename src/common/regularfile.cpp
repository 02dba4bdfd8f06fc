/*
 * Reads a whole regular file into memory, checking its kind by name before opening and again on
 * the open descriptor, and answers whether a path names a regular file. Every failure goes through
 * Failure, which fills a result with a status and a translated reason; NotRegular picks that
 * reason from the file's kind. ReadRegularFile keeps its buffer one byte larger than the limit, so
 * a file that grows past maxBytes while it is read is reported too large instead of being cut
 * short.
 */
#include "common/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileReadResult Failure(FileReadStatus status, const QString& reason)
{
    FileReadResult result;
    result.status = status;
    result.reason = reason;
    return result;
}

// A folder gets its own sentence; every other kind that is not a regular file shares one.
FileReadResult NotRegular(const struct stat& info)
{
    return Failure(FileReadStatus::NotRegular, S_ISDIR(info.st_mode)
                                                   ? QCoreApplication::translate("Files", "It is a folder, not a file.")
                                                   : QCoreApplication::translate("Files", "It is a device, a pipe or a socket, not a file."));
}

}  // namespace

bool IsRegularFile(const QString& path)
{
    struct stat info;
    // stat follows a link, so the answer is about the file it points to; an empty path is false
    // without any call.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // Looked at before opening: opening some devices has effects of its own.
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0)
        return Failure(errno == EACCES ? FileReadStatus::Failed : FileReadStatus::Missing,
                       errno == EACCES ? QCoreApplication::translate("Files", "Permission to read it was denied.")
                                       : QCoreApplication::translate("Files", "The file does not exist."));
    if (!S_ISREG(info.st_mode))
        return NotRegular(info);
    int fd;
    // The open is retried when a signal interrupts it. O_NONBLOCK keeps a pipe swapped in after
    // the stat from blocking the open, and O_NOCTTY keeps a terminal from becoming the controlling
    // one.
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Failure(FileReadStatus::Failed, QString::fromLocal8Bit(std::strerror(errno)));
    // Closes the descriptor on every return from here on.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0)
        return Failure(FileReadStatus::Failed, QString::fromLocal8Bit(std::strerror(errno)));
    // This is checked on what was actually opened, so a path replaced after the first stat is
    // still refused.
    if (!S_ISREG(info.st_mode))
        return NotRegular(info);
    if (info.st_size > maxBytes)
        return Failure(FileReadStatus::TooLarge, QCoreApplication::translate("Files", "The file is too large."));

    // One byte more than allowed tells a file that grew meanwhile.
    FileReadResult result;
    // A 100-byte file with maxBytes 1000 gets a 101-byte buffer; the first read returns 100, the
    // next returns 0, and the loop ends with have at 100.
    result.bytes.resize(qsizetype(info.st_size) + 1);
    qint64 have = 0;
    for (;;) {
        if (have == result.bytes.size()) {
            if (have > maxBytes)
                return Failure(FileReadStatus::TooLarge, QCoreApplication::translate("Files", "The file is too large."));
            // With maxBytes 1000 and a full 101-byte buffer, the new size is min(1001, 4298) =
            // 1001; if that buffer fills too, have 1001 fails the check above.
            result.bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, have * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + have, size_t(result.bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Failure(FileReadStatus::Failed, QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        have += n;
    }
    if (have > maxBytes)
        return Failure(FileReadStatus::TooLarge, QCoreApplication::translate("Files", "The file is too large."));
    // Drops the spare byte and any unused growth.
    result.bytes.resize(qsizetype(have));
    result.status = FileReadStatus::Read;
    return result;
}
