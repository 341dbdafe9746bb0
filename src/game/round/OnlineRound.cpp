/*
 * Carries a round from the host to its guests. The host sends its generated round as location ids
 * and seat numbers, and a guest turns these back into its own locations and players before moving
 * to the first round screen. A set-up is checked in full before it replaces anything, so a refused
 * one leaves the guest's round as it was. Countdown states are stored here and sent on request.
 */
#include "game/round/OnlineRound.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "game/screens/UIManager.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"

using Relay = RelayMultiplayerManager;

namespace {

std::vector<int> IdsOf(const std::vector<PackLocation*>& locations)
{
    std::vector<int> ids;
    std::ranges::transform(locations, std::back_inserter(ids), &PackLocation::ID);
    return ids;
}

} // namespace

bool OnlineRound::isMultiplayerHost() const
{
    return Relay::Instance() && Relay::Instance()->IsHost();
}

bool OnlineRound::IsOrderFromHost(const MultiplayerMessage& message) const
{
    // isMultiplayer is tested first, so that offline the relay is not touched.
    return isMultiplayer && Relay::Instance()->IsFromHost(message);
}

// Needs a generated round, since the secret location is dereferenced. Locations travel as ids
// because pointers mean nothing on another phone.
void OnlineRound::SendMPInitialState()
{
    Log::Info("SendMPInitialState");
    MPInitialState = {players, IdsOf(availableLocations), currentLocation->ID(), NeedToShowAvailableLocations,
                      initialPlayer.order};
    Relay::Instance()->Send(MultiplayerInitialState::Code, MPInitialState);
    Log::Info(ToText(MPInitialState));
}

void OnlineRound::OnReceiveMPInitialState(const MultiplayerMessage& message)
{
    Log::Info("OnReceiveMPInitialState");
    Log::Info(message.json);
    const auto state = message.GetData<MultiplayerInitialState>();
    const int seatIndex = Relay::Instance()->SelfPlayerDataIndex();
    // The message must be tested for presence before its contents are read, and the seat must
    // exist in the list: with 4 players, indexes 0 to 3 pass.
    if (!IsOrderFromHost(message) || isDoneWithRoom || !state || !state->IsPossible() || seatIndex < 0
        || seatIndex >= std::ssize(state->Players))
        return;

    UIManager::Screen showing = UIManager::ShowingOf(UIManager::RoundScreens);
    // Backing out of the lobby does not leave the room.
    if (!showing)
        showing = UIManager::ShowingOf(
            {&UIManager::multiplayerLobby, &UIManager::multiplayerCreateOrJoinLobby, &UIManager::multiplayerRules});
    // On other screens the set-up is dropped before it can change the round.
    if (!showing)
        return;

    if (!TakeSetUp(*state, seatIndex))
        return EventBus::Trigger(SetUpRefusedEvent);
    // Must come after TakeSetUp, which stores the flag that chooses the first screen and the
    // player logged below.
    UIManager::Move(showing, UIManager::FirstRoundScreen(NeedToShowAvailableLocations));
    Log::Info(Format("{0} / {1} / {2}", currentPlayer->GetFullName(), currentPlayer->order, currentPlayer->isSpy));
}

bool OnlineRound::TakeSetUp(const MultiplayerInitialState& state, int seatIndex)
{
    std::vector<PackLocation*> candidates;
    PackLocation* secret = nullptr;
    // Walks this phone's catalog, so candidates end up in its own pack order and ids it does not
    // know are left out. A missing candidate is tolerated, a missing secret location is not.
    for (PackLocation* location : Locations()) {
        if (std::ranges::count(state.AvailableLocations, location->ID()) > 0)
            candidates.push_back(location);
        if (location->ID() == state.CurrentLocation)
            secret = location;
    }
    if (!secret)
        return false;

    MPInitialState = state;
    players = state.Players;
    NeedToShowAvailableLocations = state.NeedToShowAvailableLocations;
    availableLocations = candidates;
    currentLocation = secret;
    currentPlayer = players[seatIndex];
    // Orders start at 1, so order 3 is players[2]; IsPossible has already confirmed the range.
    initialPlayer = players[state.initialPlayerOrder - 1];

    Log::Info(Format("-->:{0}", seatIndex));
    Log::Info(Format("{0} / {1} / {2}", ToText(players), ToText(IdsOf(candidates)), seatIndex));
    return true;
}

void OnlineRound::UpdateMPGameState(bool send, double totalTime, double currentTime,
                                    const std::optional<QString>& timeText, bool paused, int winStatus)
{
    // Kept even when nothing is sent, so SendMPGameState can send the latest state later.
    MPGameState = {totalTime, currentTime, timeText, paused, winStatus};
    if (send)
        SendMPGameState();
}

void OnlineRound::SendMPGameState()
{
    Relay::Instance()->Send(MultiplayerGameState::Code, MPGameState);
}
