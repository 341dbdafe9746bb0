// The realtime socket of a Nakama server, for relayed matches. A call that fails raises nakama::Error.
#pragma once

#include "multiplayer/nakama/NakamaRecords.h"
#include "multiplayer/nakama/NakamaSession.h"

#include <QUrl>
#include <QWebSocket>

#include <map>

namespace nakama {

// One object serves one connection: End cuts the signals of _line, and only the constructor
// connects them.
class Socket : public QObject {
    Q_OBJECT

public:
    Socket(QUrl address, QObject* parent);
    // The destructor of QWebSocket closes an open line, and by then _awaited, declared after
    // _line, is already destroyed. Without the disconnect, the handlers could run on dead members.
    ~Socket() override { _line.disconnect(); }

    Task<> Connect(Session session, bool appearOnline, double timeout, QString languageTag);
    // The disconnected signal that follows leads to End, which rejects the requests still waiting.
    void Close() { _line.close(); }

    Task<Match> CreateMatch(QString name);
    Task<Match> JoinMatch(QString matchId);
    Task<> LeaveMatch(QString matchId);
    void SendMatchState(const QString& matchId, qint64 opCode, const QString& state);

signals:
    void connected();
    // Only a socket that was connected closes.
    void closed();
    void receivedError(const QString& error);
    void receivedMatchPresence(const nakama::MatchPresenceEvent& event);
    void receivedMatchState(const nakama::MatchState& state);

private:
    Task<Json> Request(const char* kind, const char* member, QString value);
    Task<Json> AwaitAnswer(QString id, double timeout);
    std::optional<Pending<Json>> TakeAwaited(const QString& id);
    void Receive(const Json& message);
    void OnOpened();
    void OnError(QAbstractSocket::SocketError error);
    void End(const QString& reason);

    QUrl _address;
    QWebSocket _line;
    bool _isConnected = false;
    int _lastRequestId = 0;
    // Holds the unanswered requests by id, and the handshake while connecting.
    std::map<QString, Pending<Json>> _awaited;
};

} // namespace nakama
