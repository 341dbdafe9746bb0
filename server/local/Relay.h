// Relayed matches: members come and go, and what one sends reaches all the others. A match ends with its last member.
#pragma once

#include "local/Peer.h"

#include <QHash>

#include <list>

namespace server {

class Relay {
public:
    explicit Relay(Options options)
        : _options(std::move(options))
    {
    }

    void Accept(std::unique_ptr<QWebSocket> socket, const User& user);
    // The reply of a remote procedure; none when there is no such procedure.
    std::optional<QString> Call(const QString& procedure, const QString& payload) const;

private:
    void Receive(Peer& peer, const QJsonObject& message);
    QJsonObject Answer(Peer& peer, const QJsonObject& message);
    QJsonObject Admit(const QString& matchId, const Peer& peer) const;
    QJsonObject Describe(const QString& matchId, const Peer& peer) const;
    void Leave(Peer& peer, const QString& matchId);
    void Forward(Peer& sender, const QJsonObject& message) const;
    void Announce(const QString& matchId, const char* change, const Peer& peer) const;
    void Drop(Peer& peer);

    Options _options;
    std::list<Peer> _peers;
    QHash<QString, QList<Peer*>> _members;
};

} // namespace server
