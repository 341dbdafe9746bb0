// What a Nakama server sends. It leaves out members that have their default value, and may add ones we do not know.
#pragma once

#include "engine/Json.h"

#include <vector>

namespace nakama {

// A call that failed. Its text is safe to log: it never holds the server key or a token.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text)
        : runtime_error(text.toStdString())
    {
    }
};

struct User {
    QString Id;
    QString Username;
    std::optional<QString> DisplayName;
};

struct Account {
    nakama::User User;
    std::optional<QString> Wallet;
};

struct RpcReply {
    QString Payload;
};

struct Presence {
    QString SessionId;
    bool Persistence = false;
    std::optional<QString> Status;
    QString Username;
    QString UserId;
};

struct Match {
    QString Id;
    Presence Self;
    std::vector<Presence> Presences;
};

struct MatchPresenceEvent {
    QString MatchId;
    std::vector<Presence> Joins;
    std::vector<Presence> Leaves;
};

struct MatchState {
    QString MatchId;
    qint64 OpCode = 0;
    QByteArray State;
    std::optional<Presence> Sender;
};

void from_json(const Json& json, User& user);
void from_json(const Json& json, Account& account);
void from_json(const Json& json, RpcReply& reply);
void from_json(const Json& json, Presence& presence);
void from_json(const Json& json, Match& match);
void from_json(const Json& json, MatchPresenceEvent& event);
void from_json(const Json& json, MatchState& state);

} // namespace nakama
