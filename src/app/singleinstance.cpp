#include "app/singleinstance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

QString SingleInstance::ServerName()
{
    const QString overridden = qEnvironmentVariable("TALLYMOOR_INSTANCE_NAME");
    if (!overridden.isEmpty())
        return overridden;
    return QStringLiteral("tallymoor-%1").arg(::getuid());
}

HandOffResult HandOffToRunningInstance(const QString& serverName, const QString& path, QString* error)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(SingleInstance::ConnectTimeoutMs))
        return HandOffResult::NoInstance;
    if (path.isEmpty()) {
        socket.disconnectFromServer();
        return HandOffResult::NothingToSend;
    }

    const QByteArray payload = path.toUtf8();
    if (payload.size() > SingleInstance::MaxMessageBytes) {
        if (error)
            *error = QStringLiteral("The path is too long to hand over.");
        return HandOffResult::Failed;
    }
    char header[4];
    qToBigEndian<quint32>(quint32(payload.size()), header);
    socket.write(header, sizeof header);
    socket.write(payload);
    if (!socket.waitForBytesWritten(SingleInstance::DeliveryTimeoutMs)
        || !socket.waitForReadyRead(SingleInstance::DeliveryTimeoutMs)) {
        if (error)
            *error = QStringLiteral("The running Tallymoor did not answer: %1").arg(socket.errorString());
        return HandOffResult::Failed;
    }
    char answer = 0;
    if (socket.read(&answer, 1) != 1 || answer != SingleInstance::Acknowledgement) {
        if (error)
            *error = QStringLiteral("The running Tallymoor refused the path.");
        return HandOffResult::Failed;
    }
    socket.disconnectFromServer();
    return HandOffResult::Delivered;
}

InstanceReceiver::InstanceReceiver(QObject* parent)
    : QObject(parent)
{
}

InstanceReceiver::~InstanceReceiver() = default;

bool InstanceReceiver::isListening() const
{
    return m_server && m_server->isListening();
}

bool InstanceReceiver::listen(const QString& serverName, QString* error)
{
    // Listening with user-only access replaces any socket file of the same
    // name, so make sure nobody answers on it first.
    QLocalSocket probe;
    probe.connectToServer(serverName);
    if (probe.waitForConnected(SingleInstance::ConnectTimeoutMs)) {
        if (error)
            *error = QStringLiteral("Another Tallymoor is already listening.");
        return false;
    }
    QLocalServer::removeServer(serverName);  // left behind by an instance that died

    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName)) {
        if (error)
            *error = m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceReceiver::acceptConnections);
    return true;
}

void InstanceReceiver::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A sender that never finishes its message is dropped.
        QPointer<QLocalSocket> guarded(socket);
        QTimer::singleShot(SingleInstance::DeliveryTimeoutMs, socket, [guarded] {
            if (guarded && guarded->property("done").isNull())
                guarded->abort();
        });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void InstanceReceiver::readFrom(QLocalSocket* socket)
{
    if (!socket->property("done").isNull())
        return;
    if (socket->bytesAvailable() < 4)
        return;
    char header[4];
    socket->peek(header, sizeof header);
    const quint32 size = qFromBigEndian<quint32>(header);
    if (size == 0 || size > quint32(SingleInstance::MaxMessageBytes)) {
        socket->setProperty("done", true);
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(4 + size))
        return;
    socket->skip(4);
    const QString path = QString::fromUtf8(socket->read(size));
    socket->setProperty("done", true);
    socket->write(&SingleInstance::Acknowledgement, 1);
    socket->flush();
    socket->disconnectFromServer();
    // Opening the worksheet may show dialogs; the sender is already free.
    QMetaObject::invokeMethod(this, [this, path] { emit pathReceived(path); }, Qt::QueuedConnection);
}

InstanceLock::InstanceLock(const QString& serverName)
    : m_lock(std::make_unique<QLockFile>(QDir::temp().filePath(serverName + QStringLiteral(".lock"))))
{
    m_lock->setStaleLockTime(0);  // only a dead holder makes it stale
    m_acquired = m_lock->tryLock(SingleInstance::DeliveryTimeoutMs);
}

InstanceLock::~InstanceLock() = default;
