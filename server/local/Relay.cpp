/*
 * Messages from the peers arrive in Receive. Match data is forwarded without a reply; anything
 * else is answered first, and only then does a newcomer enter _members. That table, from match ID
 * to the peers inside, holds the whole state of the matches: an entry comes with the first member
 * and goes with the last. A PIN leads to its match through MatchIdOf alone, so no table of PINs is
 * kept.
 */
#include "local/Relay.h"

#include "local/Pins.h"

#include <QJsonArray>
#include <QUuid>

namespace server {

namespace {

// The game is in one at a time.
constexpr int MostMatchesPerPeer = 8;

enum class ErrorCode { UnrecognizedPayload = 1, BadInput = 3, MatchNotFound = 4, FunctionNotFound = 6 };

QJsonObject Error(ErrorCode code, const QString& message)
{
    return {{"error", QJsonObject{{"code", static_cast<int>(code)}, {"message", message}}}};
}

// A name gives the same ID each time, which is how a PIN finds its match again. Without a name the
// ID is random. The closing dot is part of the ID, and IsMatchId asks for one.
QString MatchIdOf(const QString& name)
{
    static const QUuid dnsNamespace("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    const QUuid id = name.isEmpty() ? QUuid::createUuid() : QUuid::createUuidV5(dnsNamespace, name);
    return id.toString(QUuid::WithoutBraces) + '.';
}

bool IsMatchId(const QString& text)
{
    return text.contains('.') && !QUuid(text.section('.', 0, 0)).isNull();
}

} // namespace

void Relay::Accept(std::unique_ptr<QWebSocket> socket, const User& user)
{
    // _members and the handlers refer to peers by address, so they live in a list, where adding or
    // removing one does not move the others.
    _peers.emplace_back(std::move(socket), user, _options, std::bind_front(&Relay::Receive, this),
                        std::bind_front(&Relay::Drop, this));
}

std::optional<QString> Relay::Call(const QString& procedure, const QString& payload) const
{
    const auto isLive = [this](const QString& pin) { return _members.contains(MatchIdOf(pin)); };
    if (procedure == "createRoomWithPin") {
        QString pin;
        // Drawing a PIN records nothing. It becomes live once a peer creates a match with the PIN
        // as its name.
        do
            pin = DrawPin();
        while (isLive(pin));
        return pin;
    }
    if (procedure == "getMatchIdByPin") {
        const std::optional<QString> pin = RequestedPin(payload);
        // A malformed request and a PIN without a live match both give an empty payload. None is
        // kept for an unknown procedure, which Answer turns into an error.
        return pin && isLive(*pin) ? MatchIdOf(*pin) : QString();
    }
    return std::nullopt;
}

void Relay::Receive(Peer& peer, const QJsonObject& message)
{
    if (message.contains("match_data_send"))
        return Forward(peer, message["match_data_send"].toObject());

    QJsonObject reply = Answer(peer, message);
    // The client's own "cid" goes back with the reply, so that it can tell which request was
    // answered. A leave is answered with nothing but this.
    if (message["cid"].isString())
        reply["cid"] = message["cid"];
    peer.Send(reply);

    // Whoever enters a match hears of that too, after the reply.
    if (const QString entered = reply.value("match")["match_id"].toString();
        !entered.isEmpty() && !_members[entered].contains(&peer)) {
        // The reply was built before this line, so its presences are those of the earlier members.
        // The announcement then reaches everyone, the newcomer included. A peer that was already
        // inside is neither added nor announced twice.
        _members[entered].append(&peer);
        Announce(entered, "joins", peer);
    }
}

QJsonObject Relay::Answer(Peer& peer, const QJsonObject& message)
{
    if (message.contains("ping"))
        return {{"pong", QJsonObject()}};
    if (message.contains("match_create"))
        return Admit(MatchIdOf(message["match_create"]["name"].toString()), peer);
    if (message.contains("match_join")) {
        const QString matchId = message["match_join"]["match_id"].toString();
        if (_members.contains(matchId))
            return Admit(matchId, peer);
        // An ID of the right form may belong to a match that has ended, so it gets a different
        // error from text that could not be an ID.
        return IsMatchId(matchId) ? Error(ErrorCode::MatchNotFound, "Match not found")
                                  : Error(ErrorCode::BadInput, "Invalid match ID");
    }
    if (message.contains("match_leave")) {
        Leave(peer, message["match_leave"]["match_id"].toString());
        return {};
    }
    if (message.contains("rpc")) {
        const QString procedure = message["rpc"]["id"].toString();
        if (const std::optional<QString> reply = Call(procedure, message["rpc"]["payload"].toString()))
            return {{"rpc", QJsonObject{{"id", procedure}, {"payload", *reply}}}};
        return Error(ErrorCode::FunctionNotFound, "RPC function not found");
    }
    return Error(ErrorCode::UnrecognizedPayload, "Unrecognized message.");
}

QJsonObject Relay::Admit(const QString& matchId, const Peer& peer) const
{
    const auto hasPeer = [&peer](const QList<Peer*>& members) { return members.contains(&peer); };
    // A peer in eight matches is refused a ninth, but may ask again for one that it is already in.
    if (!hasPeer(_members.value(matchId))
        && std::count_if(_members.begin(), _members.end(), hasPeer) >= MostMatchesPerPeer)
        return Error(ErrorCode::BadInput, "Too many matches on one socket");
    return Describe(matchId, peer);
}

QJsonObject Relay::Describe(const QString& matchId, const Peer& peer) const
{
    QJsonArray presences;
    for (const Peer* member : _members.value(matchId))
        presences.append(member->Presence());

    QJsonObject match{
        {"match_id", matchId}, {"size", std::max<qint64>(presences.size(), 1)}, {"self", peer.Presence()}};
    if (!presences.isEmpty())
        match["presences"] = presences;
    return {{"match", match}};
}

void Relay::Leave(Peer& peer, const QString& matchId)
{
    // Leaving a match that is unknown, or that the peer is not in, does nothing. Drop relies on
    // this when it tries all the matches in turn.
    const auto members = _members.find(matchId);
    if (members == _members.end() || !members->removeOne(&peer))
        return;
    // An empty entry must not stay behind, since the mere presence of its key makes a match
    // joinable and its PIN live.
    if (members->isEmpty())
        _members.erase(members);
    else
        Announce(matchId, "leaves", peer);
}

void Relay::Forward(Peer& sender, const QJsonObject& message) const
{
    const QString matchId = message["match_id"].toString();
    const QList<Peer*> members = _members.value(matchId);
    // Only members may send into a match; data from others is dropped without an error.
    if (!members.contains(&sender))
        return;

    QJsonObject data{{"match_id", matchId}, {"presence", sender.Presence()}};
    // The code may come as a number or as text and leaves as text: 7 and "7" both become "7". Zero
    // is left out.
    if (const qint64 opCode = message["op_code"].toVariant().toLongLong())
        data["op_code"] = QString::number(opCode);
    if (const QByteArray bytes = QByteArray::fromBase64(message["data"].toString().toLatin1()); !bytes.isEmpty())
        data["data"] = QString(bytes.toBase64());
    for (Peer* member : members) {
        if (member != &sender)
            member->Send({{"match_data", data}});
    }
}

void Relay::Announce(const QString& matchId, const char* change, const Peer& peer) const
{
    const QJsonObject event{{"match_id", matchId}, {change, QJsonArray{peer.Presence()}}};
    for (Peer* member : _members.value(matchId))
        member->Send({{"match_presence_event", event}});
}

void Relay::Drop(Peer& peer)
{
    // keys() is a copy, so Leave may erase entries during the loop. The peer has to be out of all
    // matches before it is destroyed below, or _members would keep a dangling pointer.
    for (const QString& matchId : _members.keys())
        Leave(peer, matchId);
    _peers.remove_if([&peer](const Peer& other) { return &other == &peer; });
}

} // namespace server
