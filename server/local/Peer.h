// One open realtime socket. It enforces the frame limit and hangs up on a client that has gone silent or stopped
// reading.
#pragma once

#include "local/Options.h"
#include "local/Tokens.h"

#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>

#include <memory>

namespace server {

class Peer : public QObject {
public:
    using MessageHandler = std::function<void(Peer& peer, const QJsonObject& message)>;
    using GoneHandler = std::function<void(Peer& peer)>;

    // `onGone` is called from the event loop, never from inside a send, and may destroy the peer.
    Peer(std::unique_ptr<QWebSocket> socket, const User& user, const Options& options, MessageHandler onMessage,
         GoneHandler onGone);
    ~Peer() override { _socket->disconnect(); }

    const QJsonObject& Presence() const { return _presence; }
    void Send(const QJsonObject& message);
    void Close() { _socket->close(); }

private:
    void Receive(const QByteArray& frame);

    std::unique_ptr<QWebSocket> _socket;
    QJsonObject _presence;
    MessageHandler _onMessage;
    QTimer _ping;
    QTimer _silence;
};

} // namespace server
