/*
 * Draws the room from the relay's state: the PIN, the seats and the host's start button. A Players
 * message and the relay's onPlayersUpdate signal both end in UpdateUIPresences, which reads the
 * seats afresh instead of taking them from the message. Both are connected on enable and released
 * on disable, and the two methods must stay in step.
 */
#include "multiplayer/lobby/RelayMultiplayerLobbyViewController.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/Stage.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"

using Relay = RelayMultiplayerManager;
using Lobby = RelayMultiplayerLobbyViewController;

void RelayMultiplayerLobbyViewController::Awake()
{
    presences = FindDescendants<UIMultiplayerPlayerPresence>(view);
    // Slots that are switched off in the scene are dropped once, here, so that seat indexes match
    // the slots in use.
    presences.removeIf([](const UIMultiplayerPlayerPresence* widget) { return !widget->IsActive(); });
}

void RelayMultiplayerLobbyViewController::OnControllerEnabled()
{
    ListeningViewController::OnControllerEnabled();
    Relay::Instance()->Subscribe(Relay::OperationCode::Players, this, &Lobby::OnPlayersUpdate);
    connect(Relay::Instance(), &Relay::onPlayersUpdate, this, &Lobby::UpdateUIPresences);
}

void RelayMultiplayerLobbyViewController::OnControllerDisabled()
{
    ListeningViewController::OnControllerDisabled();
    // The relay may already be gone when this screen is disabled, and then there is nothing to
    // release.
    if (Relay* relay = Relay::Instance()) {
        relay->Unsubscribe(Relay::OperationCode::Players, this, &Lobby::OnPlayersUpdate);
        disconnect(relay, &Relay::onPlayersUpdate, this, &Lobby::UpdateUIPresences);
    }
}

void RelayMultiplayerLobbyViewController::UpdateUI()
{
    ListeningViewController::UpdateUI();
    roomPinCode->SetText(Relay::Instance()->MatchId());
    StartButton->setVisible(Relay::Instance()->IsHost());
    UpdateUIPresences();
}

void RelayMultiplayerLobbyViewController::UpdateUIPresences()
{
    const std::vector<PlayerData> seats = Relay::Instance()->playerDatas.value_or(std::vector<PlayerData>());
    Log::Info(Format("playeNumber:{0}", seats.size()));

    for (int index = 0; index < presences.size(); ++index) {
        // With 3 seats and 5 slots, the slots at index 3 and 4 are hidden and keep their earlier
        // data.
        const bool hasSlot = index < std::ssize(seats);
        presences[index]->setVisible(hasSlot);
        presences[index]->SetOwn(index == Relay::Instance()->SelfPlayerDataIndex());
        if (hasSlot)
            presences[index]->SetPlayerData(seats[index]);
    }
    // Looks at the seats and not the slots: with 6 seats and 4 slots, an empty sixth seat still
    // holds the button back.
    EnableStartButton = std::ranges::none_of(seats, &PlayerData::IsEmpty);
    StartButton->SetInteractable(EnableStartButton);
    AfterUpdateUIPresences();
}
