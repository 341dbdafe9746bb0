/*
 * Writes and reads the player slots in the JSON that the phones exchange. The keys are camelCase,
 * such as sessionId, where the server's own records say session_id, so neither form can be read as
 * the other. Each writer must keep the same keys as its reader, and a slot nests its presence
 * through the PlayerPresence pair.
 */
#include "multiplayer/relay/PlayerData.h"

void to_json(Json& json, const PlayerPresence& presence)
{
    json = {{"sessionId", presence.SessionId},
            {"persistence", presence.Persistence},
            {"status", presence.Status},
            {"username", presence.Username},
            {"userId", presence.UserId}};
}

void from_json(const Json& json, PlayerPresence& presence)
{
    ReadMember(json, "sessionId", presence.SessionId);
    ReadMember(json, "persistence", presence.Persistence);
    ReadMember(json, "status", presence.Status);
    ReadMember(json, "username", presence.Username);
    ReadMember(json, "userId", presence.UserId);
}

void to_json(Json& json, const PlayerData& slot)
{
    json = {{"presence", slot.Presence}, {"host", slot.Host}, {"data", slot.Data}};
}

void from_json(const Json& json, PlayerData& slot)
{
    ReadMember(json, "presence", slot.Presence);
    ReadMember(json, "host", slot.Host);
    ReadMember(json, "data", slot.Data);
}
