/*
 * Carries requests, their answers and match events over one web socket. Request numbers each
 * message, and AwaitAnswer keeps a Pending under that number until Receive gets a message with the
 * same cid and settles it. Messages that no request waits for go out as signals. Connect waits in
 * the same table for OnOpened, and must finish before a request is made. Errors, timeouts and a
 * closed line all lead to End, which drops the line and rejects what still waits.
 */
#include "multiplayer/nakama/NakamaSocket.h"

#include "engine/Log.h"

#include <QMetaEnum>
#include <QPointer>
#include <QUrlQuery>

namespace nakama {

namespace {

constexpr double RequestTimeout = 15;
// 1 << 20 is 1,048,576 bytes, the limit for a single frame as well as for a message joined from
// several.
constexpr int LargestMessage = 1 << 20;
// The opening of the socket is awaited like the answer to a request of this id.
constexpr auto Handshake = "handshake";

QString ErrorText(const Json& error)
{
    return "The game server answered: " + error.value("message", QString());
}

// Nonsense from the server is no fault of the game's: a warning, never an error or a crash.
void IgnoringUnreadable(const std::function<void()>& read)
{
    constexpr auto Complaint = "A message from the game server is unreadable.";
    // Only JSON exceptions stop here; others pass on to the caller.
    try {
        read();
    } catch (const JsonError&) {
        Log::Warning(Complaint);
    } catch (const Json::exception&) {
        Log::Warning(Complaint);
    }
}

} // namespace

Socket::Socket(QUrl address, QObject* parent)
    : QObject(parent)
    , _address(std::move(address))
{
    _line.setMaxAllowedIncomingFrameSize(LargestMessage);
    _line.setMaxAllowedIncomingMessageSize(LargestMessage);
    connect(&_line, &QWebSocket::connected, this, &Socket::OnOpened);
    // QWebSocket has both a getter and a signal named error, so the signal has to be picked by its
    // parameter.
    connect(&_line, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &Socket::OnError);
    // Queued, so that the error which says why comes first.
    connect(
        &_line, &QWebSocket::disconnected, this, [this] { End("The socket closed."); }, Qt::QueuedConnection);
    connect(&_line, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { Guarded([&] { IgnoringUnreadable([&] { Receive(ParseJson(text)); }); }); });
}

Task<> Socket::Connect(Session session, bool appearOnline, double timeout, QString languageTag)
{
    // The token goes into a copy, so _address never holds it.
    QUrl url = _address;
    url.setQuery(
        QUrlQuery({{"lang", languageTag}, {"status", appearOnline ? "true" : "false"}, {"token", session.AuthToken}}));
    // This only starts the connection. Should it raise an error at once, OnError queues its End,
    // so the handshake entry added on the next line is there to be rejected.
    _line.open(url);
    co_await AwaitAnswer(Handshake, timeout);
}

Task<Match> Socket::CreateMatch(QString name)
{
    const Json answer = co_await Request("match_create", "name", name);
    co_return answer.at("match").get<Match>();
}

Task<Match> Socket::JoinMatch(QString matchId)
{
    const Json answer = co_await Request("match_join", "match_id", matchId);
    co_return answer.at("match").get<Match>();
}

Task<> Socket::LeaveMatch(QString matchId)
{
    co_await Request("match_leave", "match_id", matchId);
}

void Socket::SendMatchState(const QString& matchId, qint64 opCode, const QString& state)
{
    const Json data = {
        {"match_id", matchId}, {"op_code", std::to_string(opCode)}, {"data", QString(state.toUtf8().toBase64())}};
    // Match data has no cid and gets no answer, so without a connection it is dropped silently,
    // where Request would throw.
    if (_isConnected)
        _line.sendTextMessage(ToText({{"match_data_send", data}}));
}

Task<Json> Socket::Request(const char* kind, const char* member, QString value)
{
    if (!_isConnected)
        throw Error("The socket is not connected.");
    // Ids are decimal numbers starting at "1", so they cannot clash with Handshake.
    const QString id = QString::number(++_lastRequestId);
    // Joining match x as the first request sends {"cid":"1","match_join":{"match_id":"x"}}.
    // Sending before the id is registered is fine, because the answer comes through the event
    // loop, after the caller's co_await has registered it.
    _line.sendTextMessage(ToText({{"cid", id}, {kind, {{member, value}}}}));
    return AwaitAnswer(id, RequestTimeout);
}

Task<Json> Socket::AwaitAnswer(QString id, double timeout)
{
    // A server that does not answer is as good as gone, and only a new socket helps.
    FrameLoop::Instance()->After(timeout, [self = QPointer(this), id] {
        // The timer is not cancelled by an answer. It may find the socket destroyed, hence the
        // QPointer, or the id already taken out, and then does nothing.
        if (self && self->_awaited.contains(id))
            self->End("The game server did not answer in time.");
    });
    // A copy is awaited, since TakeAwaited or End removes the map entry before the waiter resumes.
    const Pending<Json> answer = _awaited[id];
    co_return co_await answer;
}

std::optional<Pending<Json>> Socket::TakeAwaited(const QString& id)
{
    // Taking the entry out means a request is settled once. A message without a cid looks up the
    // empty id, which no request uses, and finds nothing.
    const auto entry = _awaited.extract(id);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

void Socket::Receive(const Json& message)
{
    std::optional<QString> error;
    if (message.contains("error"))
        error = ErrorText(message["error"]);

    // An error that names a waiting request fails that request alone; any other error goes out as
    // receivedError.
    if (const std::optional<Pending<Json>> request = TakeAwaited(message.value("cid", QString())))
        error ? request->Reject(Error(*error)) : request->Resolve(message);
    else if (error)
        emit receivedError(*error);
    else if (message.contains("match_presence_event"))
        emit receivedMatchPresence(message["match_presence_event"].get<MatchPresenceEvent>());
    else if (message.contains("match_data"))
        emit receivedMatchState(message["match_data"].get<MatchState>());
}

void Socket::OnOpened()
{
    // Set before the signal, so that a listener to connected can already send. Listeners run
    // before the waiting Connect is resolved.
    _isConnected = true;
    Guarded([this] { emit connected(); });
    if (const std::optional<Pending<Json>> handshake = TakeAwaited(Handshake))
        handshake->Resolve();
}

void Socket::OnError(QAbstractSocket::SocketError error)
{
    // Qt's own text can quote the server, and with it the address that holds the token.
    const QString text =
        QString("The socket failed: ") + QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error);
    Guarded([&] { emit receivedError(text); });
    // Queued, since an error can come from inside a send.
    QMetaObject::invokeMethod(
        this, [this, text] { End(text); }, Qt::QueuedConnection);
}

void Socket::End(const QString& reason)
{
    // Cut off first, so that the abort does not lead back here through disconnected.
    _line.disconnect(this);
    _line.abort();
    // An End that was queued earlier may still run after this one; it then finds the flag down and
    // the table empty, and has nothing to report.
    if (std::exchange(_isConnected, false))
        Guarded([this] { emit closed(); });
    // The table is emptied before the loop, because a rejected waiter may resume and touch
    // _awaited while the loop is running.
    for (const auto& [id, request] : std::exchange(_awaited, {}))
        request.Reject(Error(reason));
}

} // namespace nakama
