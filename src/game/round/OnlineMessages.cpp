/*
 * Converts the two online messages to and from JSON and judges whether a received one makes sense.
 * Reading fills in fields without checking their ranges, so IsPossible has to be asked before a
 * message is acted on. The set-up's check also covers the values that the receiver later uses as
 * indexes.
 */
#include "game/round/OnlineMessages.h"

#include "game/round/Constants.h"

namespace {

// 30 minutes give 1800 seconds.
constexpr double LongestCountdown = Constants::MaxMinutes * 60;
// A countdown ends a frame or two after its time is up, and a frame can take a second.
constexpr double LongestOverrun = 5;

} // namespace

bool MultiplayerInitialState::IsPossible() const
{
    int seats = 0;
    // Orders must run 1, 2, 3 and so on in list order; 1, 3 fails at the second player. A guest
    // can then find a player at index order - 1.
    for (const Player& player : Players) {
        if (player.order != ++seats)
            return false;
    }
    // An empty player list fails here, as it holds no spy. The secret location must be among the
    // candidates.
    return seats <= Constants::MaxPlayers && std::ranges::any_of(Players, &Player::isSpy) && initialPlayerOrder >= 1
        && initialPlayerOrder <= seats && std::ranges::count(AvailableLocations, CurrentLocation) > 0;
}

bool MultiplayerGameState::IsPossible() const
{
    // A result may be entered before the countdown has been given a length.
    const bool isKnownPhase = WinStatus == Running ? TotalTime > 0 : WinStatus == SpiesWon || WinStatus == LocalsWon;
    // With a total of 300, a current time of 305 passes and 306 does not.
    return isKnownPhase && TotalTime >= 0 && TotalTime <= LongestCountdown && CurrentTime >= 0
        && CurrentTime <= TotalTime + LongestOverrun;
}

void to_json(Json& json, const Player& player)
{
    json = {{"name", player.name}, {"order", player.order}, {"isSpy", player.isSpy}};
}

// The keys here and in the other readers must match those of the corresponding to_json, or a field
// would not cross between phones.
void from_json(const Json& json, Player& player)
{
    ReadMember(json, "name", player.name);
    ReadMember(json, "order", player.order);
    ReadMember(json, "isSpy", player.isSpy);
}

void to_json(Json& json, const MultiplayerInitialState& state)
{
    json = {{"players", state.Players},
            {"availableLocations", state.AvailableLocations},
            {"currentLocation", state.CurrentLocation},
            {"needToShowAvailableLocations", state.NeedToShowAvailableLocations},
            {"initialPlayerOrder", state.initialPlayerOrder}};
}

void from_json(const Json& json, MultiplayerInitialState& state)
{
    ReadMember(json, "players", state.Players);
    ReadMember(json, "availableLocations", state.AvailableLocations);
    ReadMember(json, "currentLocation", state.CurrentLocation);
    ReadMember(json, "needToShowAvailableLocations", state.NeedToShowAvailableLocations);
    ReadMember(json, "initialPlayerOrder", state.initialPlayerOrder);
}

void to_json(Json& json, const MultiplayerGameState& state)
{
    json = {{"totalTime", state.TotalTime},
            {"currentTime", state.CurrentTime},
            {"timeText", state.TimeText},
            {"paused", state.Paused},
            {"winStatus", state.WinStatus}};
}

void from_json(const Json& json, MultiplayerGameState& state)
{
    ReadMember(json, "totalTime", state.TotalTime);
    ReadMember(json, "currentTime", state.CurrentTime);
    ReadMember(json, "timeText", state.TimeText);
    ReadMember(json, "paused", state.Paused);
    // Read as a plain number, so a value outside Result can get this far; IsPossible turns it
    // down.
    ReadMember(json, "winStatus", state.WinStatus);
}
