// The HTTP calls that the game makes to a Nakama server. A call that takes a session renews it when needed; one that
// fails raises nakama::Error. The client and the session must outlive the call.
#pragma once

#include "multiplayer/nakama/NakamaRecords.h"
#include "multiplayer/nakama/NakamaSession.h"
#include "multiplayer/nakama/NakamaSettings.h"

#include <QUrl>

namespace nakama {

class Client {
public:
    explicit Client(NakamaSettings settings)
        : _settings(std::move(settings))
    {
    }

    // Both create the account on first use.
    Task<Session> AuthenticateDevice(const QString& id) { return Authenticate("device", id); }
    Task<Session> AuthenticateCustom(const QString& id) { return Authenticate("custom", id); }

    Task<Account> GetAccount(Session& session);
    Task<> UpdateDisplayName(Session& session, QString displayName);
    Task<RpcReply> Rpc(Session& session, QString id, QString payload);

    QUrl SocketUrl() const { return Url(_settings.Scheme == "https" ? "wss" : "ws", "/ws"); }

private:
    struct Call {
        QByteArray method;
        QString path;
        QString body;
    };

    QUrl Url(const QString& scheme, const QString& path) const;
    Task<HttpResponse> Send(const Call& call, const QByteArray& authorization) const;
    Task<HttpResponse> SendWithKey(const Call& call) const;
    Task<HttpResponse> SendWithSession(Session& session, Call call);
    Task<Session> Authenticate(QString kind, QString id);
    Task<> Renew(Session& session);

    NakamaSettings _settings;
    Call _authentication;
};

} // namespace nakama
