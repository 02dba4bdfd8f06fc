/*
 * Finds and checks a per-user folder for the instance socket, and reads the user id at the other
 * end of a local socket. Find tries XDG_RUNTIME_DIR, then a named folder in the temporary folder,
 * then one in the cache folder, and collects each refusal on the way. PrivateFolderIn creates a
 * candidate, and IsPrivateFolder is the one test that every candidate must pass. PeerUid does not
 * depend on the folders; both ends of the hand-off in singleinstance.cpp use it.
 */
#include "app/runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Leaves error untouched when the caller passed null, so every caller may pass nullptr.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// The host name reduced to characters that are safe in a file name.
QString hostTag()
{
    QString host = QSysInfo::machineHostName();
    // Only ASCII letters, digits, '-' and '.' survive, so "my host" becomes "my_host".
    for (QChar& c : host)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    // An empty host name still yields a usable suffix.
    return host.isEmpty() ? QStringLiteral("host") : host;
}

}  // namespace

bool RuntimeFolder::IsPrivateFolder(const QString& path, uid_t uid, QString* error)
{
    struct stat info;
    // lstat, not stat, so a symbolic link is reported as a link and its target is never judged
    // instead.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        setError(error, QStringLiteral("%1: %2").arg(path, systemError(errno)));
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        setError(error, QCoreApplication::translate("RuntimeFolder", "%1 is a symbolic link.").arg(path));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        setError(error, QCoreApplication::translate("RuntimeFolder", "%1 is not a folder.").arg(path));
        return false;
    }
    if (info.st_uid != uid) {
        setError(error, QCoreApplication::translate("RuntimeFolder", "%1 belongs to another user.").arg(path));
        return false;
    }
    // Any group or other bit fails. The mode is printed as four octal digits, so 0755 shows as
    // "0755".
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        setError(error, QCoreApplication::translate("RuntimeFolder", "%1 is open to other users (mode %2).")
                            .arg(path).arg(info.st_mode & 07777, 4, 8, QLatin1Char('0')));
        return false;
    }
    return true;
}

QString RuntimeFolder::PrivateFolderIn(const QString& base, uid_t uid, const QString& suffix, QString* error)
{
    const QString path = QDir(base).filePath(QStringLiteral("tallymoor-%1%2").arg(uid).arg(suffix));
    const QByteArray name = QFile::encodeName(path);
    // When the name is taken, only a socket owned by uid is removed and the folder made in its
    // place. Anything else is left for IsPrivateFolder to judge.
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno == EEXIST) {
        // Older versions kept their socket under this very name.
        struct stat info;
        if (::lstat(name.constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == uid
            && ::unlink(name.constData()) == 0)
            ::mkdir(name.constData(), S_IRWXU);
    }
    // Checked even when mkdir succeeded, so a name that already existed is accepted only if it is
    // private.
    if (!IsPrivateFolder(path, uid, error))
        return QString();
    return path;
}

QString RuntimeFolder::Find(QString* error)
{
    const uid_t uid = ::getuid();
    QStringList refusals;
    QString why;

    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        // A relative XDG_RUNTIME_DIR is refused without being checked, which leaves why empty and
        // selects the message below.
        if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime, uid, &why))
            return runtime;
        refusals << (why.isEmpty() ? QCoreApplication::translate("RuntimeFolder", "XDG_RUNTIME_DIR is not an absolute path.") : why);
    }

    // why is reused for each candidate, so each refusal is appended before the next try overwrites
    // it.
    QString folder = PrivateFolderIn(QDir::tempPath(), uid, QString(), &why);
    if (!folder.isEmpty())
        return folder;
    refusals << why;

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        // The cache candidate adds "-<host>", e.g. "tallymoor-1000-myhost". If the cache folder
        // cannot be made, no refusal is recorded for it.
        folder = PrivateFolderIn(cache, uid, QLatin1Char('-') + hostTag(), &why);
        if (!folder.isEmpty())
            return folder;
        refusals << why;
    }
    // The refusals are joined with spaces, in the order they were tried.
    setError(error, refusals.join(QLatin1Char(' ')));
    return QString();
}

std::optional<uid_t> RuntimeFolder::PeerUid(qintptr socketDescriptor)
{
    struct ucred credentials;
    socklen_t length = sizeof credentials;
    // A negative descriptor never reaches getsockopt, and the credentials count only when length
    // comes back as the full struct size.
    if (socketDescriptor < 0
        || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}
