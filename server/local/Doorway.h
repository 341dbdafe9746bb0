// The listening socket. Qt's HTTP server would wait and read for ever, so this one hangs up on a connection whose
// request is too slow or too large.
#pragma once

#include <QTcpServer>

#include <chrono>

namespace server {

class Doorway : public QTcpServer {
public:
    explicit Doorway(std::chrono::milliseconds patience)
        : _patience(patience)
    {
    }

    // Stops watching a connection that has become a realtime socket.
    static void Release(QTcpSocket& connection);

    QTcpSocket* nextPendingConnection() override;

private:
    std::chrono::milliseconds _patience;
};

} // namespace server
