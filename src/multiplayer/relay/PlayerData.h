// One player slot of a room, as the phones tell each other about it.
#pragma once

#include "multiplayer/nakama/NakamaRecords.h"

// Same members as nakama::Presence, but a type of its own, so that it gets its own JSON keys.
struct PlayerPresence {
    static PlayerPresence From(const nakama::Presence& presence)
    {
        // Filled by position: swapping Username and UserId in the struct would still compile and
        // would mix them up.
        return {presence.SessionId, presence.Persistence, presence.Status, presence.Username, presence.UserId};
    }

    bool operator==(const PlayerPresence&) const = default;

    QString SessionId;
    bool Persistence = false;
    std::optional<QString> Status;
    QString Username;
    QString UserId;
};

struct PlayerData {
    PlayerData() = default;
    PlayerData(PlayerPresence presence, bool host)
        : Presence(std::move(presence))
        , Host(host)
    {
    }

    // Replaces the whole slot, the presence and host mark included.
    void UpdateData(const PlayerData& other) { *this = other; }
    // Host and Data stay, so the slot keeps its game data while the seat is empty.
    void ResetPresence() { Presence.reset(); }
    void SetData(Json value) { Data = std::move(value); }

    bool IsEmpty() const { return !Presence; }
    // An empty slot seats nobody, not even for an empty id.
    bool Seats(const QString& sessionId) const { return Presence && Presence->SessionId == sessionId; }
    // The mark stays behind when the host leaves.
    bool SeatsHost() const { return Presence && Host; }
    // Data counts too, so slots with the same player but different game data are unequal.
    bool operator==(const PlayerData&) const = default;

    std::optional<PlayerPresence> Presence;
    bool Host = false;
    Json Data;
};

void to_json(Json& json, const PlayerPresence& presence);
void from_json(const Json& json, PlayerPresence& presence);
void to_json(Json& json, const PlayerData& slot);
void from_json(const Json& json, PlayerData& slot);
