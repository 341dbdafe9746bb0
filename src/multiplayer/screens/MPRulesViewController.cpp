#include "multiplayer/screens/MPRulesViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

void MPRulesViewController::OnBack()
{
    Game().PlaySound(GameAudio::AnySound);
    // The next round must be drawn from whatever is changed back there.
    Game().FinishGame();
    UIManager::Move(&UIManager::multiplayerRules, &UIManager::selectLocations);
}

void MPRulesViewController::OnNext()
{
    Game().PlaySound(GameAudio::AnySound);
    UIManager::Move(&UIManager::multiplayerRules, &UIManager::multiplayerCreateOrJoinLobby);
}
