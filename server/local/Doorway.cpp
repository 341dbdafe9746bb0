/*
 * Hands out each new connection with a watch timer as its child, which aborts it when the patience
 * runs out. The size check is bound to the same timer, so Release ends both by deleting it.
 */
#include "local/Doorway.h"

#include <QTcpSocket>
#include <QTimer>

namespace server {

namespace {

constexpr auto WatchName = "watch";
constexpr int LargestRequest = 256 * 1024;

} // namespace

void Doorway::Release(QTcpSocket& connection)
{
    delete connection.findChild<QTimer*>(WatchName);
}

QTcpSocket* Doorway::nextPendingConnection()
{
    QTcpSocket* connection = QTcpServer::nextPendingConnection();
    if (!connection)
        return nullptr;

    connection->setSocketOption(QAbstractSocket::LowDelayOption, true);
    auto* watch = new QTimer(connection);
    watch->setObjectName(WatchName);
    // Arriving data does not restart this, so a slow trickle cannot prolong a request.
    watch->start(_patience);
    connect(watch, &QTimer::timeout, connection, &QTcpSocket::abort);
    connect(connection, &QTcpSocket::readyRead, watch, [connection, received = qint64(0)]() mutable {
        received += connection->bytesAvailable();
        if (received > LargestRequest)
            connection->abort();
    });
    return connection;
}

} // namespace server
