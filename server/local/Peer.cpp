/*
 * Frames from the socket, text or binary alike, go through Receive, which hands JSON objects to
 * the message handler and hangs up on anything else. One timer sends pings, and the other runs out
 * unless a frame or a pong restarts it. That timeout and the socket's own disconnection lead to
 * the same gone handler.
 */
#include "local/Peer.h"

#include <QJsonDocument>
#include <QUuid>

namespace server {

namespace {

constexpr int LargestFrame = 4096;
constexpr int LargestBacklog = 1024 * 1024;

} // namespace

Peer::Peer(std::unique_ptr<QWebSocket> socket, const User& user, const Options& options, MessageHandler onMessage,
           GoneHandler onGone)
    : _socket(std::move(socket))
    , _presence{{"user_id", user.id},
                {"session_id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                {"username", user.name}}
    , _onMessage(std::move(onMessage))
{
    QWebSocket* const line = _socket.get();
    line->setMaxAllowedIncomingFrameSize(LargestFrame);
    line->setMaxAllowedIncomingMessageSize(LargestFrame);
    connect(line, &QWebSocket::textMessageReceived, this, [this](const QString& text) { Receive(text.toUtf8()); });
    connect(line, &QWebSocket::binaryMessageReceived, this, &Peer::Receive);
    connect(line, &QWebSocket::pong, this, [this] { _silence.start(); });

    const auto end = [this, onGone = std::move(onGone)] { onGone(*this); };
    // Queued, because the handler may destroy this peer, which must not happen while a signal of
    // its socket or timer is still being delivered.
    connect(line, &QWebSocket::disconnected, this, end, Qt::QueuedConnection);
    connect(&_silence, &QTimer::timeout, this, end, Qt::QueuedConnection);
    connect(&_ping, &QTimer::timeout, this, [line] { line->ping(); });
    // With the defaults an idle client is pinged after 15 seconds, and its pong starts the 25
    // seconds afresh.
    _silence.start(options.silenceLimit);
    _ping.start(options.pingInterval);
}

void Peer::Send(const QJsonObject& message)
{
    if (_socket->bytesToWrite() > LargestBacklog)
        _socket->abort();
    else
        _socket->sendTextMessage(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void Peer::Receive(const QByteArray& frame)
{
    _silence.start();
    if (const QJsonDocument message = QJsonDocument::fromJson(frame); message.isObject())
        _onMessage(*this, message.object());
    else
        Close();
}

} // namespace server
