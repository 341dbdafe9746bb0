/*
 * Shows the number of the current seat and leads on to its card.
 */
#include "game/screens/cards/RoleViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

void RoleViewController::OnNext()
{
    Game().PlaySound(GameAudio::AnySound);
    UIManager::Move(&UIManager::role, &UIManager::location);
}

void RoleViewController::UpdateUI()
{
    ViewController::UpdateUI();
    // Read again on each refresh, because the mode screen can change it between rounds.
    _isOnline = Game().isMultiplayer;
    playerNumberLabel->SetText(QString::number(Game().currentPlayer.value().order));
}
