#pragma once

// One running Tallymoor per user. The first instance listens on a local
// socket that only its user can reach; a later start connects to it,
// hands over its command-line path and ends.
//
// Message: a 32-bit big-endian byte count followed by the path in UTF-8.
// The receiver answers one acknowledgement byte once the whole message
// has arrived, so the sender knows the path was delivered.

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace SingleInstance {
constexpr int MaxMessageBytes = 64 * 1024;
constexpr int ConnectTimeoutMs = 2000;
constexpr int DeliveryTimeoutMs = 10000;
constexpr char Acknowledgement = '\x06';

// The per-user socket name; TALLYMOOR_INSTANCE_NAME replaces it (tests).
QString ServerName();
}  // namespace SingleInstance

// Result of trying to reach a running instance.
enum class HandOffResult {
    NoInstance,   // nobody listens: this process is the first
    Delivered,    // the running instance received the path
    NothingToSend,  // an instance runs and the command line was empty
    Failed        // an instance answered but did not take the path
};

// Connects to a running instance and, when path is not empty, sends it
// and waits for the acknowledgement. error tells what went wrong.
HandOffResult HandOffToRunningInstance(const QString& serverName, const QString& path, QString* error);

// The receiving side, owned by the first instance.
class InstanceReceiver : public QObject {
    Q_OBJECT
public:
    explicit InstanceReceiver(QObject* parent = nullptr);
    ~InstanceReceiver() override;

    // Listens on serverName. Removes a stale socket only after a
    // connection attempt found nobody answering. False when listening failed.
    bool listen(const QString& serverName, QString* error = nullptr);
    bool isListening() const;

signals:
    // Emitted once per delivered path, after the sender was acknowledged.
    void pathReceived(const QString& path);

private:
    void acceptConnections();
    void readFrom(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
};

// Serialises two simultaneous first starts: held while a start checks for
// a running instance and, when there is none, starts listening.
class InstanceLock {
public:
    explicit InstanceLock(const QString& serverName);
    ~InstanceLock();
    bool acquired() const { return m_acquired; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_acquired = false;
};
