/*
 * Fills the record structs from the server's JSON. Json picks these overloads by argument type, so
 * the records nest: an Account reads its User, and a Match its presences, through the functions
 * here. ReadMember serves the members that a message may lack, at those it must have.
 */
#include "multiplayer/nakama/NakamaRecords.h"

namespace nakama {

void from_json(const Json& json, User& user)
{
    ReadMember(json, "id", user.Id);
    ReadMember(json, "username", user.Username);
    ReadMember(json, "display_name", user.DisplayName);
}

void from_json(const Json& json, Account& account)
{
    ReadMember(json, "user", account.User);
    ReadMember(json, "wallet", account.Wallet);
}

void from_json(const Json& json, RpcReply& reply)
{
    ReadMember(json, "payload", reply.Payload);
}

void from_json(const Json& json, Presence& presence)
{
    ReadMember(json, "session_id", presence.SessionId);
    ReadMember(json, "persistence", presence.Persistence);
    ReadMember(json, "status", presence.Status);
    ReadMember(json, "username", presence.Username);
    ReadMember(json, "user_id", presence.UserId);
}

void from_json(const Json& json, Match& match)
{
    // at throws when the member is missing, so a reply without an id or our own presence never
    // passes for a match.
    json.at("match_id").get_to(match.Id);
    json.at("self").get_to(match.Self);
    ReadMember(json, "presences", match.Presences);
}

void from_json(const Json& json, MatchPresenceEvent& event)
{
    ReadMember(json, "match_id", event.MatchId);
    ReadMember(json, "joins", event.Joins);
    ReadMember(json, "leaves", event.Leaves);
}

void from_json(const Json& json, MatchState& state)
{
    QString opCode;
    QString base64;
    ReadMember(json, "match_id", state.MatchId);
    ReadMember(json, "op_code", opCode);
    ReadMember(json, "data", base64);
    ReadMember(json, "presence", state.Sender);
    // The op code travels as text: "3" becomes 3, while text that is empty or no number becomes 0,
    // which is also the default.
    state.OpCode = opCode.toLongLong();
    state.State = QByteArray::fromBase64(base64.toLatin1());
}

} // namespace nakama
