// A client of the game server that shares no code with the game's, and sends whatever a test tells it to.
#pragma once

#include "engine/Json.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QWebSocket>

#include <deque>

class WireClient {
public:
    struct Reply {
        int status;
        Json body;
    };

    explicit WireClient(quint16 port);

    Reply Http(const QByteArray& method, const QString& path, const QByteArray& authorization,
               const QByteArray& body = {});
    static QByteArray Basic(const QByteArray& key) { return "Basic " + (key + ':').toBase64(); }
    QByteArray Bearer() const { return "Bearer " + token.toUtf8(); }

    // Authenticates and opens the socket.
    void LogIn(const QString& deviceId);
    // Authenticates anew, which a call does by itself once the session is nearly a minute old.
    void Authenticate();
    bool Connect();
    QString Call(const QString& procedure, const QString& payload);

    // The first message not yet taken that has this member.
    Json Take(const char* member);
    Json Ask(Json request);
    // These two keep the match's id and this client's presence.
    Json Create(const QString& name) { return Enter({{"match_create", {{"name", name}}}}); }
    Json Join(const QString& pin);
    void Say(int opCode, const QByteArray& data);
    // Returns once the server has dealt with everything sent so far.
    void Flush() { Ask({{"ping", Json::object()}}); }

    QString token;
    QString matchId;
    Json self;
    std::deque<Json> inbox;
    QWebSocket socket;

private:
    Json Enter(Json request);

    quint16 _port;
    QNetworkAccessManager _network;
    QString _deviceId;
    QElapsedTimer _sessionAge;
};
