// Who sits where. Every phone seats the members it hears of, but the host's list has the last word.
#include "multiplayer/relay/RelayMultiplayerManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "game/round/Constants.h"

namespace {

// In bytes of JSON. A full room of these still fits the server's 4 KB frame after base64; a real slot takes about 190.
constexpr int LargestSlot = 280;

// A list that is taken gets sent on, and the server hangs up on whoever sends too much.
bool IsSound(const std::vector<PlayerData>& list)
{
    // Counts UTF-8 bytes, not the characters of the QString. One slot of 281 bytes makes the whole
    // list unfit.
    const auto fits = [](const PlayerData& slot) {
        return JSONExtensions::Serialize(slot).toUtf8().size() <= LargestSlot;
    };
    return !list.empty() && std::ssize(list) <= Constants::MaxPlayers && std::ranges::all_of(list, fits);
}

// The pointer leads into the list itself, so it holds only until the vector is replaced or grows.
// It is null if nothing matches.
PlayerData* FindSlot(std::vector<PlayerData>& list, const auto& matches)
{
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

PlayerData* SlotOf(std::vector<PlayerData>& list, const QString& sessionId)
{
    return FindSlot(list, [&](const PlayerData& slot) { return slot.Seats(sessionId); });
}

} // namespace

int RelayMultiplayerManager::SelfPlayerDataIndex() const
{
    if (!playerDatas || !match)
        return -1;
    // Compares users, not sessions, so after a reconnect it still finds the seat that the same
    // user holds under the earlier session.
    const auto own = std::ranges::find_if(*playerDatas, [this](const PlayerData& slot) {
        return slot.Presence && slot.Presence->UserId == match->Self.UserId;
    });
    return own == playerDatas->end() ? -1 : static_cast<int>(own - playerDatas->begin());
}

void RelayMultiplayerManager::PreparePlayersData(int numberOfPlayers)
{
    // Replaces all earlier slots. A negative count becomes 0, as it would otherwise turn into a
    // huge vector size.
    playerDatas.emplace(std::max(numberOfPlayers, 0));
}

void RelayMultiplayerManager::OnMatchPresence(const nakama::MatchPresenceEvent& event)
{
    Log::Info(Format("joins:{0}", event.Joins.size()));
    Log::Info(Format("leaves:{0}", event.Leaves.size()));
    // Leaves come first, so that a seat given up in this event can go to somebody who joins in the
    // same event.
    for (const nakama::Presence& presence : event.Leaves)
        OnLeave(presence);
    for (const nakama::Presence& presence : event.Joins)
        OnJoin(presence);
    if (playerDatas)
        Send(OperationCode::Players, *playerDatas);
}

void RelayMultiplayerManager::OnJoin(const std::optional<nakama::Presence>& presence)
{
    if (!presence)
        return Log::Error("Presence is null.");
    if (!playerDatas)
        return Log::Error("playerDatas is not initialized.");

    // True only on the host's own phone and for its own session. On a guest's phone it is false
    // for everybody, and the mark comes with the lists.
    const bool isHost = IsHost() && presence->SessionId == match->Self.SessionId;
    // A session that is already seated gets no second slot. In a full room the newcomer gets none
    // at all, and the unchanged list is announced.
    if (PlayerData* seated = SlotOf(*playerDatas, presence->SessionId))
        seated->Host = isHost;
    else if (PlayerData* free = FindSlot(*playerDatas, &PlayerData::IsEmpty))
        *free = {PlayerPresence::From(*presence), isHost};
    AnnouncePlayers("+");
}

void RelayMultiplayerManager::OnLeave(const nakama::Presence& presence)
{
    if (!playerDatas)
        return;
    // The slot is emptied but stays in the list, so the room keeps its size.
    if (PlayerData* seated = SlotOf(*playerDatas, presence.SessionId))
        seated->ResetPresence();
    AnnouncePlayers("-");
}

void RelayMultiplayerManager::UpdatePlayers(const std::vector<PlayerData>& list, const MultiplayerMessage& message)
{
    if (!IsSound(list))
        return;

    // Read before the next step may learn the host from this very list. If a guest's list is the
    // first to arrive and marks the host, this is still false and the list is merged. Read
    // afterwards, it would be true and the list would be dropped.
    const bool hostWasKnown = _hostSessionId.has_value();
    if (const auto marked = std::ranges::find_if(list, &PlayerData::SeatsHost); !hostWasKnown && marked != list.end())
        _hostSessionId = marked->Presence->SessionId;

    // The host's list replaces the local one whole. Lists from others count only until the host is
    // known.
    if (IsFromHost(message))
        playerDatas = list;
    else if (!hostWasKnown)
        MergePlayers(list);
    else
        return;
    AnnouncePlayers("±");
}

// Good enough to show a lobby by. It closes gaps, so seats must not be dealt by it.
void RelayMultiplayerManager::MergePlayers(const std::vector<PlayerData>& list)
{
    if (!playerDatas)
        PreparePlayersData(static_cast<int>(list.size()));
    for (const PlayerData& entry : list) {
        // An entry without a presence goes to the first empty slot and leaves it empty. So A,
        // nobody, B merged into three fresh slots puts A in slot 0 and B in slot 1, not 2. With no
        // empty slot left, an unknown member is dropped.
        PlayerData* slot = entry.Presence ? SlotOf(*playerDatas, entry.Presence->SessionId) : nullptr;
        if (!slot)
            slot = FindSlot(*playerDatas, &PlayerData::IsEmpty);
        if (slot)
            slot->UpdateData(entry);
    }
}

void RelayMultiplayerManager::AnnouncePlayers(const QString& change)
{
    QStringList entries;
    // Needs playerDatas to be set; OnJoin, OnLeave and UpdatePlayers see to that before they call.
    for (const PlayerData& slot : *playerDatas) {
        entries += Format("{0} / {1}", slot.Host ? "host" : "guest",
                          slot.Presence ? slot.Presence->SessionId : "not connected");
    }
    Log::Info(Format("{0}Players: [{1}]", change, entries.join(LogListSeparator)));
    emit onPlayersUpdate();
}
