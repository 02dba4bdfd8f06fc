#pragma once

// One running Tallymoor per user. The first instance listens on a local
// socket in a folder that only its user can enter (runtimefolder.h); a
// later start connects to it, hands over its command-line path and ends.
//
// Both ends check the other's user id (SO_PEERCRED) and refuse a peer of
// another account: a start never sends a path to a listener that is not
// ours, and the listener serves only starts of its own user.
//
// The hand-off, in two phases so that both ends agree on whether the path
// was delivered:
//   1. sender -> receiver: a 32-bit big-endian byte count (1 to
//      MaxMessageBytes) followed by the path in UTF-8;
//   2. receiver -> sender: Acknowledgement, once the whole message is in;
//   3. sender -> receiver: Confirmation, sent only when the acknowledgement
//      came within the sender's time limit.
// The receiver opens the path only when it reads the Confirmation; the
// sender reports success only when sending the Confirmation succeeded. A
// sender that gave up closes its socket without confirming, so a message
// that the receiver reads late (because it was busy) is dropped and never
// opened; the sender has told the user. When the receiver in turn gives
// up waiting for the Confirmation, it first shuts down its reading side
// (a Confirmation sent from then on fails at the sender with EPIPE) and
// then takes a Confirmation that had already arrived: whichever comes
// first decides, and both ends see the same outcome.
//
// The receiver serves at most MaxConnections senders at once; the others
// wait in the listen backlog. When accepting fails (out of descriptors or
// memory) it stops accepting for AcceptRetryMs and tries again, rebuilding
// its listener if that is what broke. A sender that sends nothing, a bad
// length or anything but the Confirmation after the Acknowledgement is
// dropped; each step has StepTimeoutMs.

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include <sys/types.h>
#include <unistd.h>

class QLockFile;
class QSocketNotifier;

// Debug lines for every path received and handed on ("tallymoor.handoff").
Q_DECLARE_LOGGING_CATEGORY(lcHandOff)

namespace SingleInstance {
constexpr int MaxMessageBytes = 64 * 1024;
constexpr int ConnectTimeoutMs = 2000;
constexpr int StepTimeoutMs = 10000;
constexpr int MaxConnections = 16;
constexpr int AcceptRetryMs = 250;
constexpr char Acknowledgement = '\x06';
constexpr char Confirmation = '\x11';

// The name of the socket, "tallymoor.sock"; TALLYMOOR_INSTANCE_NAME
// replaces it (tests).
QString ServerName();

// The full path of the socket called name: name itself when absolute,
// otherwise name in the runtime folder. Empty, with error, when there is
// no private folder or the path is too long for a local socket.
QString SocketPath(const QString& name, QString* error);
}  // namespace SingleInstance

// Result of trying to reach a running instance.
enum class HandOffResult {
    NoInstance,     // nobody listens: this process is the first
    Delivered,      // the running instance confirmed and will open the path
    NothingToSend,  // an instance runs and the command line was empty
    Failed,         // an instance runs but did not take the path in time
    NotOurs         // the socket is held by another user's process; nothing was sent
};

// Connects to the instance listening as serverName (a name or a path, as
// for SingleInstance::SocketPath) and, when path is not empty, hands it
// over. Waits at most timeoutMs for the acknowledgement. expectedOwner is
// the user id the listener must run as. error tells what went wrong.
HandOffResult HandOffToRunningInstance(const QString& serverName, const QString& path, QString* error,
                                       int timeoutMs = SingleInstance::StepTimeoutMs,
                                       uid_t expectedOwner = ::getuid());

// The receiving side, owned by the first instance.
class InstanceReceiver : public QObject {
    Q_OBJECT
public:
    explicit InstanceReceiver(QObject* parent = nullptr);
    ~InstanceReceiver() override;

    // Listens as serverName. Refuses when an instance of ours answers
    // there; a stale socket, a file or another user's listener in its
    // place is replaced. False, with error, when listening failed.
    bool listen(const QString& serverName, QString* error = nullptr);
    bool isListening() const { return m_listener >= 0; }
    QString socketPath() const { return m_path; }
    // Senders being served now (at most MaxConnections).
    int connectionCount() const { return int(m_connections.size()); }

    // Tests shorten the time a sender has for each step, or pretend that
    // this process runs as another user.
    void setStepTimeout(int milliseconds) { m_stepTimeoutMs = milliseconds; }
    void setExpectedPeerUid(uid_t uid) { m_expectedUid = uid; }

signals:
    // Emitted once per delivered path, in the order the senders confirmed,
    // from the event loop after the sender has been released.
    void pathReceived(const QString& path);

private:
    class Connection;

    bool openListener(QString* error);
    void closeListener();
    void acceptPending();
    void retryAccepting();
    void updateNotifier();
    void connectionFinished(Connection* connection, const QString* deliveredPath);

    QString m_path;
    int m_listener = -1;
    ino_t m_boundInode = 0;
    bool m_listenerBroken = false;
    bool m_acceptFailing = false;  // warned once until an accept succeeds
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_retryTimer;
    QList<Connection*> m_connections;
    int m_stepTimeoutMs = SingleInstance::StepTimeoutMs;
    uid_t m_expectedUid = ::getuid();
};

// Serialises two simultaneous first starts: held while a start that found
// no running instance checks once more and starts listening.
class InstanceLock {
public:
    explicit InstanceLock(const QString& socketPath);
    ~InstanceLock();
    bool acquired() const { return m_acquired; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_acquired = false;
};
