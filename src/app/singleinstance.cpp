/*
 * Implements both ends of the path hand-off over a local socket. A later start calls
 * HandOffToRunningInstance, which connects through QLocalSocket, checks the listener's user id,
 * sends the length-prefixed path, waits for the acknowledgement and then sends the confirmation
 * with a raw send. The first instance's InstanceReceiver binds its listener under a temporary name
 * and renames it into place. It accepts senders into at most MaxConnections Connection objects;
 * each one reads, acknowledges and awaits confirmation, then reports through connectionFinished,
 * which emits pathReceived. InstanceLock is a lock file beside the socket.
 */
#include "app/singleinstance.h"

#include "app/runtimefolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

// With QtInfoMsg as the default level, the qCDebug line for each received path stays hidden unless
// logging rules enable debug output for this category.
Q_LOGGING_CATEGORY(lcHandOff, "tallymoor.handoff", QtInfoMsg)

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// The listener is bound under this name beside the socket, then renamed
// into place once it is user-only and listening.
QString bindingName(const QString& socketPath)
{
    // E.g. "tallymoor.sock.new-4242". The process id keeps two starts that bind at the same time
    // from sharing one temporary name.
    return socketPath + QStringLiteral(".new-%1").arg(::getpid());
}

// SocketPath reserves these bytes so that the binding name, and not only the final path, fits in
// sun_path.
constexpr int LongestSuffix = 16;  // ".new-" and a process id

enum class Peer {
    Nobody,   // no socket, a stale one, or something that is not a socket
    Busy,     // a listener whose backlog did not take us in time
    Ours,
    Foreign
};

// Classifies whoever answers at socketPath, blocking for at most ConnectTimeoutMs.
Peer connectTo(QLocalSocket& socket, const QString& socketPath, uid_t expectedOwner)
{
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(SingleInstance::ConnectTimeoutMs)) {
        const QLocalSocket::LocalSocketError error = socket.error();
        socket.abort();
        // A timeout or resource error means a listener exists but did not take us in time. Any
        // other failure, such as no file or a refused connection, means no live listener.
        return error == QLocalSocket::SocketTimeoutError || error == QLocalSocket::SocketResourceError
                   ? Peer::Busy
                   : Peer::Nobody;
    }
    // The uid is read from the kernel's credentials for the connected socket. A peer whose uid
    // cannot be read counts as foreign.
    const std::optional<uid_t> owner = RuntimeFolder::PeerUid(socket.socketDescriptor());
    if (!owner || *owner != expectedOwner) {
        socket.abort();
        return Peer::Foreign;
    }
    return Peer::Ours;
}

// Retries a one-byte recv cut short by a signal. It returns 1 for a byte, 0 when the peer has
// closed, or -1 with errno set.
ssize_t receiveOne(int fd, char* byte, int flags)
{
    ssize_t n;
    do
        n = ::recv(fd, byte, 1, flags);
    while (n < 0 && errno == EINTR);
    return n;
}

}  // namespace

QString SingleInstance::ServerName()
{
    const QString overridden = qEnvironmentVariable("TALLYMOOR_INSTANCE_NAME");
    if (!overridden.isEmpty())
        return overridden;
    return QStringLiteral("tallymoor.sock");
}

QString SingleInstance::SocketPath(const QString& name, QString* error)
{
    QString path = name;
    if (!QDir::isAbsolutePath(name)) {
        const QString folder = RuntimeFolder::Find(error);
        if (folder.isEmpty())
            return QString();
        path = QDir(folder).filePath(name);
    }
    // A path is accepted only while its length plus 16 stays below sun_path's size, which leaves
    // room for the binding suffix and the terminating NUL.
    if (QFile::encodeName(path).size() + LongestSuffix >= int(sizeof(sockaddr_un::sun_path))) {
        setError(error, QCoreApplication::translate("SingleInstance", "The socket path %1 is too long.").arg(path));
        return QString();
    }
    return path;
}

// ---------------------------------------------------------------------------
// Sending side

HandOffResult HandOffToRunningInstance(const QString& serverName, const QString& path, QString* error,
                                       int timeoutMs, uid_t expectedOwner)
{
    // Without a socket path there is nothing to connect to. The result is NoInstance, with
    // SocketPath's reason in error.
    const QString socketPath = SingleInstance::SocketPath(serverName, error);
    if (socketPath.isEmpty())
        return HandOffResult::NoInstance;

    QLocalSocket socket;
    switch (connectTo(socket, socketPath, expectedOwner)) {
    case Peer::Nobody:
        return HandOffResult::NoInstance;
    case Peer::Busy:
        setError(error, QCoreApplication::translate("SingleInstance", "The running Tallymoor did not answer in time."));
        return HandOffResult::Failed;
    case Peer::Foreign:
        setError(error, QCoreApplication::translate("SingleInstance", "%1 is held by another user's program.").arg(socketPath));
        return HandOffResult::NotOurs;
    case Peer::Ours:
        break;
    }
    // The connection alone shows that an instance runs. Closing without sending makes the receiver
    // read end-of-file and drop the connection.
    if (path.isEmpty()) {
        socket.abort();
        return HandOffResult::NothingToSend;
    }

    const QByteArray payload = path.toUtf8();
    // Checked before anything is sent, because the receiver rejects a larger length.
    if (payload.size() > SingleInstance::MaxMessageBytes) {
        setError(error, QCoreApplication::translate("SingleInstance", "The path is too long to hand over."));
        return HandOffResult::Failed;
    }
    // One deadline covers both writing and waiting for the acknowledgement, so timeoutMs bounds
    // the two together.
    const QDeadlineTimer deadline(timeoutMs);
    char header[4];
    // A 10-byte path is preceded by the bytes 00 00 00 0A.
    qToBigEndian<quint32>(quint32(payload.size()), header);
    socket.write(header, sizeof header);
    socket.write(payload);
    // Flushes until the buffer is empty or a wait fails on timeout or disconnection.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(int(deadline.remainingTime()))) {
    }
    char answer = 0;
    const bool answered = socket.bytesToWrite() == 0
                          && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(int(deadline.remainingTime())))
                          && socket.read(&answer, 1) == 1;
    if (!answered || answer != SingleInstance::Acknowledgement) {
        // An answer byte other than Acknowledgement, or a receiver that closed the connection, is
        // a refusal. Otherwise the time ran out.
        const bool refused = answered || socket.state() == QLocalSocket::UnconnectedState;
        setError(error, refused ? QCoreApplication::translate("SingleInstance", "The running Tallymoor refused the path.")
                                : QCoreApplication::translate("SingleInstance", "The running Tallymoor did not answer in time."));
        socket.abort();  // leaves without confirming: the path will not be opened
        return HandOffResult::Failed;
    }
    // The receiver holds the path and opens it only on this byte: sending
    // it is the moment of delivery. It fails once the receiver gave up.
    ssize_t sent;
    // The descriptor is written directly so that the send's own result decides delivery.
    // MSG_NOSIGNAL turns a receiver that has shut its reading side into an EPIPE error instead of
    // SIGPIPE.
    do
        sent = ::send(int(socket.socketDescriptor()), &SingleInstance::Confirmation, 1, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    socket.abort();
    if (sent != 1) {
        setError(error, QCoreApplication::translate("SingleInstance", "The running Tallymoor did not answer in time."));
        return HandOffResult::Failed;
    }
    return HandOffResult::Delivered;
}

// ---------------------------------------------------------------------------
// Receiving side

// One sender being served: reads the message, acknowledges it and waits
// for the confirmation, each step within the receiver's step timeout.
class InstanceReceiver::Connection : public QObject {
public:
    // The Connection owns fd from here on. The first timer starts at once, so a sender that
    // connects and sends nothing is dropped after the step timeout.
    Connection(int fd, InstanceReceiver* owner)
        : QObject(owner)
        , m_fd(fd)
        , m_owner(owner)
        , m_notifier(fd, QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readable(); });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { timedOut(); });
        m_timer.start(owner->m_stepTimeoutMs);
    }

    ~Connection() override
    {
        // Only a Connection destroyed before finish still holds its descriptor, because finish
        // sets m_fd to -1.
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    void readable()
    {
        if (m_awaitingConfirmation) {
            char answer = 0;
            const ssize_t n = receiveOne(m_fd, &answer, 0);
            // Nothing to read yet; the next notification tries again.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            // End-of-file, an error or any byte other than Confirmation is not a delivery.
            finish(n == 1 && answer == SingleInstance::Confirmation);
            return;
        }
        // Reads no more than the message still needs.
        char chunk[16 * 1024];
        for (;;) {
            const qint64 have = m_message.size();
            // For example: with 0 bytes in, want is 4. After a header of 10 with 4 bytes in, want
            // is 10; with 7 bytes in, it is 7. recv never reads past the end of the message.
            const qint64 want = have < 4 ? 4 - have : 4 + qint64(m_size) - have;
            const ssize_t n = ::recv(m_fd, chunk, size_t(std::min<qint64>(want, sizeof chunk)), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n <= 0)  // the sender left or failed before the whole message
                return finish(false);
            m_message.append(chunk, int(n));
            // The length is checked as soon as the header is complete, so a zero or oversized
            // count is refused before any payload is read.
            if (have < 4 && m_message.size() == 4) {
                m_size = qFromBigEndian<quint32>(m_message.constData());
                if (m_size == 0 || m_size > quint32(SingleInstance::MaxMessageBytes))
                    return finish(false);
            }
            if (m_message.size() >= 4 && m_message.size() == 4 + qint64(m_size))
                break;
        }
        m_path = QString::fromUtf8(m_message.constData() + 4, int(m_size));
        m_message.clear();
        ssize_t sent;
        do
            sent = ::send(m_fd, &SingleInstance::Acknowledgement, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        while (sent < 0 && errno == EINTR);
        // A send that would block also fails here, so the acknowledgement never waits.
        if (sent != 1)  // a sender that already gave up
            return finish(false);
        m_awaitingConfirmation = true;
        // The confirmation step gets a full timeout of its own.
        m_timer.start(m_owner->m_stepTimeoutMs);
    }

    void timedOut()
    {
        // A timeout while the message is still being read simply drops the sender.
        if (!m_awaitingConfirmation)
            return finish(false);
        // From here on a confirmation fails at the sender; one that came
        // before still counts.
        ::shutdown(m_fd, SHUT_RD);
        char answer = 0;
        finish(receiveOne(m_fd, &answer, MSG_DONTWAIT) == 1 && answer == SingleInstance::Confirmation);
    }

    void finish(bool delivered)
    {
        // The notifier and timer are stopped first, so neither can call back into a Connection
        // that is about to be released.
        m_notifier.setEnabled(false);
        m_timer.stop();
        ::close(m_fd);
        m_fd = -1;
        // The pointer to m_path is valid only during this call; connectionFinished copies the
        // path.
        m_owner->connectionFinished(this, delivered ? &m_path : nullptr);
    }

    int m_fd;
    InstanceReceiver* m_owner;
    QSocketNotifier m_notifier;
    QTimer m_timer;
    // The header and payload as received; the header's four bytes stay at the front until the path
    // is decoded.
    QByteArray m_message;
    // The payload length from the header, known once four bytes are in.
    quint32 m_size = 0;
    bool m_awaitingConfirmation = false;
    QString m_path;
};

InstanceReceiver::InstanceReceiver(QObject* parent)
    : QObject(parent)
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &InstanceReceiver::retryAccepting);
}

InstanceReceiver::~InstanceReceiver()
{
    closeListener();
}

bool InstanceReceiver::listen(const QString& serverName, QString* error)
{
    // Any earlier listener is dropped first, so calling listen again switches to the new name.
    closeListener();
    m_path = SingleInstance::SocketPath(serverName, error);
    if (m_path.isEmpty())
        return false;
    // Binding replaces whatever lies at the socket path, so make sure no
    // instance of ours answers there first.
    QLocalSocket probe;
    // Probes with m_expectedUid, so that a listener of another account counts as Foreign and is
    // replaced.
    switch (connectTo(probe, m_path, m_expectedUid)) {
    case Peer::Ours:
        probe.abort();
        setError(error, QCoreApplication::translate("SingleInstance", "Another Tallymoor is already listening."));
        return false;
    case Peer::Busy:
        setError(error, QCoreApplication::translate("SingleInstance", "Another Tallymoor is listening but does not answer."));
        return false;
    case Peer::Nobody:   // left behind by an instance that died, or a squatter's file
    case Peer::Foreign:  // our folder, so not theirs to hold
        break;
    }
    return openListener(error);
}

bool InstanceReceiver::openListener(QString* error)
{
    const QString binding = bindingName(m_path);
    const QByteArray bindingPath = QFile::encodeName(binding);
    const QByteArray finalPath = QFile::encodeName(m_path);
    sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // Checked again because the binding name is longer than m_path. The >= keeps room for the NUL.
    if (size_t(bindingPath.size()) >= sizeof address.sun_path) {
        setError(error, QCoreApplication::translate("SingleInstance", "The socket path %1 is too long.").arg(m_path));
        return false;
    }
    std::memcpy(address.sun_path, bindingPath.constData(), size_t(bindingPath.size()));

    // Non-blocking, so acceptPending can drain the backlog until EAGAIN.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        setError(error, systemError(errno));
        return false;
    }
    ::unlink(bindingPath.constData());
    struct stat bound;
    // The socket is made user-only and starts listening before the rename puts it at the final
    // path, where it replaces whatever lay there. Its inode is recorded before the rename.
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                    && ::chmod(bindingPath.constData(), S_IRUSR | S_IWUSR) == 0
                    && ::listen(fd, SOMAXCONN) == 0
                    && ::lstat(bindingPath.constData(), &bound) == 0
                    && ::rename(bindingPath.constData(), finalPath.constData()) == 0;
    // On any failure the temporary binding is removed, so the final path is not changed.
    if (!ok) {
        setError(error, QStringLiteral("%1: %2").arg(m_path, systemError(errno)));
        ::unlink(bindingPath.constData());
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_boundInode = bound.st_ino;
    m_listenerBroken = false;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceReceiver::acceptPending);
    updateNotifier();
    return true;
}

void InstanceReceiver::closeListener()
{
    m_retryTimer.stop();
    // The notifier is removed before the descriptor it watches is closed.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_listener < 0)
        return;
    ::close(m_listener);
    m_listener = -1;
    // Only our own socket: a later instance may have taken the name.
    struct stat info;
    const QByteArray path = QFile::encodeName(m_path);
    // Unlinks only when the socket at the path is still the one bound here, judged by inode.
    if (::lstat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_ino == m_boundInode)
        ::unlink(path.constData());
}

void InstanceReceiver::acceptPending()
{
    // Accepts until the backlog is empty or MaxConnections are served; the rest stay in the
    // backlog.
    while (m_listener >= 0 && m_connections.size() < SingleInstance::MaxConnections) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            const int number = errno;
            // These fail for one connection only, so the loop goes on to the next one.
            if (number == EINTR || number == ECONNABORTED || number == EPROTO)
                continue;
            if (number == EAGAIN || number == EWOULDBLOCK)
                break;
            // Out of descriptors or memory, or the listener itself broke:
            // rest a moment instead of spinning or giving up.
            m_listenerBroken = !(number == EMFILE || number == ENFILE || number == ENOBUFS || number == ENOMEM);
            if (!m_acceptFailing)
                qCWarning(lcHandOff, "accepting a later start failed (%s); trying again shortly",
                          std::strerror(number));
            m_acceptFailing = true;
            // While the retry timer runs, updateNotifier keeps the notifier off, so a failing
            // accept is not retried in a tight loop.
            m_retryTimer.start(SingleInstance::AcceptRetryMs);
            break;
        }
        m_acceptFailing = false;
        const std::optional<uid_t> peer = RuntimeFolder::PeerUid(fd);
        // A peer of another uid, or one whose uid cannot be read, is closed without a word.
        if (!peer || *peer != m_expectedUid) {
            ::close(fd);
            continue;
        }
        m_connections.append(new Connection(fd, this));
    }
    // Turns the notifier off when the limit is reached; connectionFinished turns it back on.
    updateNotifier();
}

void InstanceReceiver::retryAccepting()
{
    // Only a broken listener is rebuilt. After a resource error, accepting is simply tried again.
    if (m_listenerBroken) {
        closeListener();
        QString error;
        if (!openListener(&error)) {
            qCWarning(lcHandOff, "listening again failed (%s); trying again shortly", qUtf8Printable(error));
            m_retryTimer.start(SingleInstance::AcceptRetryMs);
            return;
        }
    }
    acceptPending();
}

void InstanceReceiver::updateNotifier()
{
    // The notifier stays off while resting after a failure or while full, so pending senders wait
    // in the backlog instead of waking the loop.
    if (m_notifier)
        m_notifier->setEnabled(!m_retryTimer.isActive()
                               && m_connections.size() < SingleInstance::MaxConnections);
}

void InstanceReceiver::connectionFinished(Connection* connection, const QString* deliveredPath)
{
    m_connections.removeOne(connection);
    // deleteLater because this is called from inside the Connection's own handler.
    connection->deleteLater();
    if (deliveredPath) {
        // Copied, since the Connection and its m_path go away once the event loop runs the
        // deletion.
        const QString path = *deliveredPath;
        qCDebug(lcHandOff, "received %s", qUtf8Printable(path));
        QMetaObject::invokeMethod(this, [this, path] { emit pathReceived(path); }, Qt::QueuedConnection);
    }
    updateNotifier();
}

InstanceLock::InstanceLock(const QString& socketPath)
    : m_lock(std::make_unique<QLockFile>(socketPath + QStringLiteral(".lock")))
{
    m_lock->setStaleLockTime(0);  // only a dead holder makes it stale
    // Waits up to StepTimeoutMs for a start that holds the lock; acquired() reports whether it was
    // won.
    m_acquired = m_lock->tryLock(SingleInstance::StepTimeoutMs);
}

InstanceLock::~InstanceLock() = default;
