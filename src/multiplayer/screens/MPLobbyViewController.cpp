/*
 * Keeps the lobby's status line in step with the room and leads on to the first round or back.
 * Each update of the presences first settles in CheckSeat whether this phone has a seat, then
 * shows the first problem found or, failing that, what is being awaited. The flags behind this
 * last for one visit: Show clears them, and CheckSeat and OnGameEvent set them.
 */
#include "multiplayer/screens/MPLobbyViewController.h"

#include "engine/Log.h"
#include "game/round/MainController.h"
#include "game/screens/UIManager.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"
#include "ui/localization/Translate.h"

#include <QClipboard>
#include <QGuiApplication>

using Relay = RelayMultiplayerManager;

void MPLobbyViewController::Show()
{
    // Cleared before the base class shows the screen, so that an update it sets off cannot see the
    // findings of the last visit.
    _foundRoomFull = _wasTurnedAway = _hasRefusedSetUp = false;
    Game().isDoneWithRoom = false;
    RelayMultiplayerLobbyViewController::Show();
}

void MPLobbyViewController::OnGameEvent(const GameEvent& event)
{
    RelayMultiplayerLobbyViewController::OnGameEvent(event);
    if (event.EventName == MainController::SetUpRefusedEvent) {
        _hasRefusedSetUp = true;
        UpdateUIPresences();
        // A hidden lobby skips its status in AfterUpdateUIPresences, so the refusal needs a view
        // of its own.
        if (!Visible())
            setUpRefused->Show();
    }
}

void MPLobbyViewController::OnNext()
{
    Game().PlaySound(GameAudio::AnySound);
    Game().SendMPInitialState();
    UIManager::Move(&UIManager::multiplayerLobby, UIManager::FirstRoundScreen(Game().NeedToShowAvailableLocations));
}

void MPLobbyViewController::OnBack()
{
    Game().PlaySound(GameAudio::AnySound);
    UIManager::Move(&UIManager::multiplayerLobby, &UIManager::multiplayerCreateOrJoinLobby);
}

void MPLobbyViewController::OnShare()
{
    Game().PlaySound(GameAudio::AnySound);
    Log::Info("OnShare");
    QGuiApplication::clipboard()->setText(Relay::Instance()->MatchId());
    emit pinCopied();
}

void MPLobbyViewController::AfterUpdateUIPresences()
{
    if (!Visible())
        return;
    // Must come before Problem, which reads the _wasTurnedAway set here.
    CheckSeat();

    const std::optional<QString> problem = Problem();
    const std::optional<QString> status = problem ? problem : Awaited();
    warning->setVisible(problem.has_value());
    statusLabel->setVisible(status.has_value());
    if (status)
        ApplyTranslation(statusLabel, *status);
}

void MPLobbyViewController::CheckSeat()
{
    const Relay& relay = *Relay::Instance();
    if (!relay.IsOnMatch() || !relay.playerDatas)
        return;
    const auto seatsThisSession = [&](const PlayerData& slot) { return slot.Seats(relay.Self()->SessionId); };
    // With neither a seat nor EnableStartButton the earlier finding stands.
    if (std::ranges::any_of(*relay.playerDatas, seatsThisSession))
        _foundRoomFull = false;
    else if (EnableStartButton)
        _foundRoomFull = true;

    // A phone that has reconnected has the seat of its dead connection, but only until the server drops that.
    const bool hasNoSeat = _foundRoomFull && relay.SelfPlayerDataIndex() < 0;
    // Opens the view only when the seat is first found missing, not on each later update. Once a
    // seat is found, a later loss opens it again.
    if (hasNoSeat && !_wasTurnedAway)
        roomFull->Show();
    _wasTurnedAway = hasNoSeat;
}

// The order is the priority: without a match nothing else matters, and a full room is named only
// if no other problem holds.
std::optional<QString> MPLobbyViewController::Problem() const
{
    const Relay& relay = *Relay::Instance();
    if (!relay.IsOnMatch())
        return "overlay.disconnect.text";
    if (_hasRefusedSetUp)
        return "lobby.unknown_location";
    if (relay.playerDatas && std::ranges::none_of(*relay.playerDatas, &PlayerData::SeatsHost))
        return "lobby.host_left";
    if (_wasTurnedAway)
        return "lobby.full";
    return std::nullopt;
}

// Gives nothing for the host once EnableStartButton is set, and the status line is then hidden.
std::optional<QString> MPLobbyViewController::Awaited() const
{
    if (!Relay::Instance()->playerDatas || !EnableStartButton)
        return "lobby.waiting.players";
    if (!Relay::Instance()->IsHost())
        return "lobby.waiting.host";
    return std::nullopt;
}
