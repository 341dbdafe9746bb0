/*
 * Carries a request to create or join a room across a login that may have to come first. A tap
 * records which of the two is wanted and tries it at once. If the relay is not authenticated, the
 * attempt only starts a login, and LoginSuccess on the bus runs the same method again. The record
 * is cleared by the base versions of AfterMatchCreated and AfterMatchJoined, so an override has to
 * call them, or the next login would repeat the request.
 */
#include "multiplayer/lobby/RelayMultiplayerCreateOrJoinLobbyViewController.h"

#include "engine/Log.h"
#include "multiplayer/relay/MultiplayerEvents.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"

using Relay = RelayMultiplayerManager;

void RelayMultiplayerCreateOrJoinLobbyViewController::OnClickMatchCreate()
{
    _createMatchInitiated = true;
    _joinMatchInitiated = false;
    CreateMatch();
}

void RelayMultiplayerCreateOrJoinLobbyViewController::OnClickMatchJoin()
{
    Log::Info("OnClickMatchJoin: roomPinCode: " + roomPinCode->Text());
    _joinMatchInitiated = true;
    _createMatchInitiated = false;
    JoinMatch();
}

void RelayMultiplayerCreateOrJoinLobbyViewController::CreateMatch()
{
    // Runs on each attempt, so a request that has to log in first passes here twice.
    BeforeMatchCreated();
    if (Relay::Instance()->CurrentState() == Relay::State::Authenticated)
        Relay::Instance()->CreateMatch();
    else
        Relay::Instance()->Login();
}

void RelayMultiplayerCreateOrJoinLobbyViewController::JoinMatch()
{
    BeforeMatchJoined();
    // The PIN is read at this moment, so after a login the text then in the field counts.
    if (Relay::Instance()->CurrentState() == Relay::State::Authenticated)
        Relay::Instance()->JoinMatch(roomPinCode->Text());
    else
        Relay::Instance()->Login();
}

void RelayMultiplayerCreateOrJoinLobbyViewController::OnGameEvent(const GameEvent& event)
{
    ListeningViewController::OnGameEvent(event);
    const QString& name = event.EventName;
    if (name == MultiplayerEvents::LoginInitiated)
        OnConnectionInitiated();
    else if (name == MultiplayerEvents::LoginSuccess && _createMatchInitiated)
        CreateMatch();
    else if (name == MultiplayerEvents::LoginSuccess && _joinMatchInitiated)
        JoinMatch();
    else if (name == MultiplayerEvents::LoginFailed)
        OnConnectionError();
    else if (name == MultiplayerEvents::MatchJoined)
        AfterMatchJoined();
    else if (name == MultiplayerEvents::MatchCreated)
        AfterMatchCreated();
}
