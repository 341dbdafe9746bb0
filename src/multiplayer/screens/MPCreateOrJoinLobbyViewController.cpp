/*
 * Adds this game's own steps to the shared screen for creating or joining a room. The overrides
 * are hooks of the base class: one passes the chosen number of players on before a room is
 * created, the others move on to the lobby once a room is entered.
 */
#include "multiplayer/screens/MPCreateOrJoinLobbyViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"

void MPCreateOrJoinLobbyViewController::OnBack()
{
    Game().PlaySound(GameAudio::AnySound);
    UIManager::Move(&UIManager::multiplayerCreateOrJoinLobby, &UIManager::multiplayerRules);
}

void MPCreateOrJoinLobbyViewController::BeforeMatchCreated()
{
    // Has to be set before HostRoom runs, which makes as many slots as PlayerCount says.
    RelayMultiplayerManager::Instance()->PlayerCount = Game().GetIntSetting(Constants::Settings::PlayerCount);
}

void MPCreateOrJoinLobbyViewController::AfterMatchCreated()
{
    RelayMultiplayerCreateOrJoinLobbyViewController::AfterMatchCreated();
    UIManager::Move(&UIManager::multiplayerCreateOrJoinLobby, &UIManager::multiplayerLobby);
}

void MPCreateOrJoinLobbyViewController::AfterMatchJoined()
{
    RelayMultiplayerCreateOrJoinLobbyViewController::AfterMatchJoined();
    UIManager::Move(&UIManager::multiplayerCreateOrJoinLobby, &UIManager::multiplayerLobby);
}
