/*
 * Stages a write in a temporary file beside its target and moves it into place by rename, either
 * alone or as a group. Begin creates a uniquely named temporary and records it in a lock-free
 * table that RemoveStagedFilesNow can walk from a signal handler. Writes gather in a 64 KB buffer
 * and go out through writeOut, which records the first error. Finish flushes the buffer, carries
 * over the old permissions, syncs and closes. CommitAll renames the finished files and, if one
 * rename fails, puts back what it can. Two process-wide test seams limit the bytes the "disk"
 * takes and make a chosen commit fail.
 */
#include "common/stagedfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes smaller than this gather in mBuffer; a write that would overflow it flushes the buffer
// first.
constexpr qint64 BufferBytes = 64 * 1024;

// The temporary files that exist, for RemoveStagedFilesNow: a fixed table
// of C strings, so that a signal handler can walk it without locks.
constexpr int TemporarySlots = 1024;
// Each slot is either null or holds a strdup'd path that the table owns; compare-exchange claims
// and clears slots without a lock.
std::atomic<char*> Temporaries[TemporarySlots];

// Claims the first empty slot. When all 1024 slots are taken, the path goes unrecorded.
void Remember(const QByteArray& path)
{
    char* copy = ::strdup(path.constData());
    for (auto& slot : Temporaries) {
        char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, copy))
            return;
    }
    std::free(copy);  // past the table: an interruption may leave it behind
}

// Only the thread whose exchange clears the slot frees the copy, so a path is freed once even when
// two threads forget it.
void Forget(const QByteArray& path)
{
    for (auto& slot : Temporaries) {
        char* held = slot.load();
        if (held && std::strcmp(held, path.constData()) == 0 && slot.compare_exchange_strong(held, nullptr)) {
            std::free(held);
            return;
        }
    }
}

// The test seams: shared by every staged file, like one disk.
std::atomic<qint64> DiskBytes{-1};
// Counts down to the commit that fails. With 2, the first rename goes through and the second
// fails; with 0, none fails.
std::atomic<int> FailingCommit{0};

bool CommitFailsNow()
{
    int at = FailingCommit.load();
    while (at > 0 && !FailingCommit.compare_exchange_weak(at, at - 1)) {
    }
    return at == 1;
}

// How many of length bytes the "disk" takes.
qint64 TakeFromDisk(qint64 length)
{
    // A negative count means no limit. Otherwise the call takes what is left, up to length: with
    // 100 left, a write of 300 is allowed 100 and the next one gets 0.
    qint64 left = DiskBytes.load();
    for (;;) {
        if (left < 0)
            return length;
        const qint64 taken = std::min(left, length);
        if (DiskBytes.compare_exchange_weak(left, left - taken))
            return taken;
    }
}

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// Holds back the signals that end the program, for the life of the object.
class BlockedInterruptions {
public:
    BlockedInterruptions()
    {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGALRM})
            sigaddset(&blocked, signal);
        // The old mask is saved and is restored by the destructor, so held-back signals are
        // delivered once the object is gone.
        pthread_sigmask(SIG_BLOCK, &blocked, &mOld);
    }
    ~BlockedInterruptions() { pthread_sigmask(SIG_SETMASK, &mOld, nullptr); }

private:
    sigset_t mOld;
};

}  // namespace

// Folds errno values into three plain sentences; any other number gets the C library's text.
QString WriteFailureReason(int number)
{
    switch (number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QCoreApplication::translate("Files", "The disk is full.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Files", "Permission to write there was denied.");
    case EROFS:
        return QCoreApplication::translate("Files", "The disk may only be read.");
    default:
        return QString::fromLocal8Bit(std::strerror(number));
    }
}

// Empty when the target may be written: either a regular file, or nothing yet in a folder that
// exists. stat follows links, so a link to nothing reports ENOENT and falls through to the folder
// check.
QString OutputTargetProblem(const QString& target)
{
    const QString shown = QDir::toNativeSeparators(target);
    struct stat info;
    if (::stat(Encoded(target).constData(), &info) != 0) {
        if (errno != ENOENT)
            return QCoreApplication::translate("Files", "%1 cannot be reached (%2).").arg(shown, WriteFailureReason(errno));
        // Nothing there yet (or a link to nothing): the folder must exist.
        const QString folder = QFileInfo(target).absolutePath();
        if (!QFileInfo(folder).isDir())
            return QCoreApplication::translate("Files", "The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    if (S_ISREG(info.st_mode))
        return QString();
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("Files", "%1 is a folder, not a file.").arg(shown);
    return QCoreApplication::translate("Files", "%1 is a device, a pipe or a socket, not a file; it is never written over.").arg(shown);
}

// Equal cleaned absolute paths are enough. Otherwise both paths must exist and share a device and
// an inode, which also catches links.
bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    struct stat one;
    struct stat other;
    return ::stat(Encoded(a).constData(), &one) == 0 && ::stat(Encoded(b).constData(), &other) == 0
           && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

void RemoveStagedFilesNow()
{
    // Uses only atomic loads and unlink, which may be called from a signal handler; the slots
    // themselves are left as they are.
    for (auto& slot : Temporaries)
        if (const char* path = slot.load())
            ::unlink(path);
}

void SetStagedWriteFaultsForTesting(qint64 diskBytes, int failingCommit)
{
    DiskBytes = diskBytes;
    FailingCommit = failingCommit;
}

// A negative failAfterBytes sets no limit; otherwise writeOut stops after that many bytes, as if
// the disk were full.
StagedFile::StagedFile(const QString& target, qint64 failAfterBytes)
    : mTarget(target)
    , mBudget(failAfterBytes)
{
}

StagedFile::~StagedFile() { Discard(); }

bool StagedFile::Begin(QString* error)
{
    // Any earlier temporary is discarded first, so Begin may be called again.
    Discard();
    const QString problem = OutputTargetProblem(mTarget);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    // A link to a regular file stays a link: its file is replaced.
    const QFileInfo info(mTarget);
    // A link that resolves is followed to its file, so the rename replaces that file and the link
    // keeps pointing at it. Otherwise the name itself is replaced.
    mWrittenTarget = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QFileInfo written(mWrittenTarget);
    for (int attempt = 0; attempt < 100 && mFd < 0; ++attempt) {
        // The name is hidden, starts with the written file's name and ends with eight hex digits
        // of a random number. O_EXCL makes a name that is already taken fail with EEXIST, and then
        // another name is tried, up to 100 times.
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(written.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        mTemporary = written.dir().filePath(name);
        const QByteArray path = Encoded(mTemporary);
        mFd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (mFd >= 0)
            Remember(path);
        else if (errno != EEXIST)
            break;
    }
    if (mFd < 0) {
        // errno is taken at once, before the calls below can change it.
        const int number = errno;
        mTemporary.clear();
        if (error)
            *error = number == EACCES || number == EPERM
                         ? QCoreApplication::translate("Files", "Permission to write in %1 was denied.")
                               .arg(QDir::toNativeSeparators(written.absolutePath()))
                         : WriteFailureReason(number);
        return false;
    }
    mError = 0;
    mFinished = false;
    mBuffer.clear();
    // Opens the QIODevice side so that write() reaches writeData.
    QIODevice::open(QIODevice::WriteOnly);
    return true;
}

void StagedFile::fail(int number)
{
    // Keeps the first error; later errors never replace it.
    if (mError == 0)
        mError = number;
}

bool StagedFile::writeOut(const char* data, qint64 length)
{
    // Partial writes move data forward, and a write of zero bytes counts as a full disk. Example:
    // 100 bytes with a budget of 60 write 60; the budget is then 0, so the call fails with ENOSPC.
    while (length > 0 && mError == 0) {
        qint64 allowed = TakeFromDisk(length);
        if (mBudget >= 0) {
            allowed = std::min(allowed, mBudget);
            mBudget -= allowed;
        }
        if (allowed == 0) {
            fail(ENOSPC);
            break;
        }
        const ssize_t n = ::write(mFd, data, size_t(allowed));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            break;
        }
        data += n;
        length -= n;
    }
    return mError == 0;
}

qint64 StagedFile::writeData(const char* data, qint64 length)
{
    // Returns -1 once any error is recorded. With 60 KB buffered, a 10 KB write flushes the 60 KB
    // and is then buffered itself; a 100 KB write flushes the buffer and is then written directly.
    if (mFd < 0 || mError != 0)
        return -1;
    if (mBuffer.size() + length > BufferBytes) {
        if (!writeOut(mBuffer.constData(), mBuffer.size()))
            return -1;
        mBuffer.clear();
        if (length > BufferBytes)
            return writeOut(data, length) ? length : -1;
    }
    mBuffer.append(data, length);
    return length;
}

bool StagedFile::Finish(QString* error)
{
    if (mFd < 0) {
        if (error)
            *error = mFinished ? QString() : QCoreApplication::translate("Files", "The file was not opened.");
        return mFinished;
    }
    // The QIODevice is closed first so that no further writes arrive; the buffered tail then goes
    // out, and any failure shows up in mError.
    QIODevice::close();
    writeOut(mBuffer.constData(), mBuffer.size());
    mBuffer.clear();
    // The old file's permissions carry over to the new one.
    struct stat old;
    if (mError == 0 && ::stat(Encoded(mWrittenTarget).constData(), &old) == 0)
        ::fchmod(mFd, old.st_mode & 07777);
    // EINVAL and EROFS from fsync, returned where a file cannot be synced, are not counted as
    // failures.
    if (mError == 0 && ::fsync(mFd) != 0 && errno != EINVAL && errno != EROFS)
        fail(errno);
    // The descriptor is closed even after an error, and an error from close counts as well, except
    // EINTR.
    if (::close(mFd) != 0 && errno != EINTR)
        fail(errno);
    mFd = -1;
    if (mError != 0) {
        if (error)
            *error = WriteFailureReason(mError);
        // On failure the temporary is removed too.
        Discard();
        return false;
    }
    // Commit refuses any file without this flag.
    mFinished = true;
    return true;
}

bool StagedFile::Commit(QString* error)
{
    return CommitAll({this}, error);
}

// Closes and removes only what is there, so the destructor and Begin may call it in any state.
void StagedFile::Discard()
{
    if (isOpen())
        QIODevice::close();
    if (mFd >= 0) {
        ::close(mFd);
        mFd = -1;
    }
    if (!mTemporary.isEmpty()) {
        const QByteArray path = Encoded(mTemporary);
        ::unlink(path.constData());
        Forget(path);
        mTemporary.clear();
    }
    mFinished = false;
    mBuffer.clear();
}

bool CommitAll(const QList<StagedFile*>& files, QString* error, QString* failedTarget)
{
    const auto failWith = [&](StagedFile* file, const QString& reason) {
        if (error)
            *error = reason;
        if (failedTarget)
            *failedTarget = file->target();
        for (StagedFile* each : files)
            each->Discard();
        return false;
    };
    // Every file must be finished before any is renamed; otherwise all of them are discarded.
    for (StagedFile* file : files)
        if (!file->mFinished)
            return failWith(file, QCoreApplication::translate("Files", "The file was not written completely."));

    // An interruption now would leave some files committed and others not.
    const BlockedInterruptions blocked;
    // A second name for every old file, so that it can come back.
    QStringList kept;
    QList<bool> existed;
    for (StagedFile* file : files) {
        const QByteArray target = Encoded(file->mWrittenTarget);
        const QString keep = file->mTemporary + QStringLiteral(".old");
        struct stat info;
        // lstat also sees a link that points nowhere, so such a link counts as existing.
        existed << (::lstat(target.constData(), &info) == 0);
        // A second name, the temporary's name plus .old, keeps the old file reachable once the
        // rename takes its name. It is empty when there was no old file or the link failed.
        kept << (existed.back() && ::link(target.constData(), Encoded(keep).constData()) == 0 ? keep : QString());
    }
    const auto dropKept = [&] {
        for (const QString& keep : std::as_const(kept))
            if (!keep.isEmpty())
                ::unlink(Encoded(keep).constData());
    };
    for (qsizetype i = 0; i < files.size(); ++i) {
        StagedFile* file = files[i];
        const QByteArray from = Encoded(file->mTemporary);
        int number = 0;
        if (CommitFailsNow())
            number = EIO;
        else if (::rename(from.constData(), Encoded(file->mWrittenTarget).constData()) != 0)
            number = errno;
        // Committed: the temporary name is gone, so it leaves the signal table, and Discard has
        // nothing left to remove.
        if (number == 0) {
            Forget(from);
            file->mTemporary.clear();
            file->mFinished = false;
            continue;
        }
        // Back to what was there: the old file, or nothing.
        for (qsizetype j = 0; j < i; ++j) {
            const QByteArray target = Encoded(files[j]->mWrittenTarget);
            if (!kept[j].isEmpty() && ::rename(Encoded(kept[j]).constData(), target.constData()) == 0)
                kept[j].clear();
            else if (!existed[j])
                ::unlink(target.constData());
            // else: the file system keeps no second names, and the new file stays.
        }
        // Removes the remaining .old names; restored ones were cleared above and are skipped.
        dropKept();
        // failWith discards every file: the failed one's temporary is removed, while the committed
        // ones have nothing left to remove.
        return failWith(file, WriteFailureReason(number));
    }
    dropKept();
    return true;
}
