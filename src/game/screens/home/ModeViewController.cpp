/*
 * Records whether the round is online and passes on to the settings, or returns home.
 */
#include "game/screens/home/ModeViewController.h"

#include "foundation/config/AppConfigManager.h"
#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

bool ModeViewController::IsOffered()
{
    return AppConfigManager::IsEnabled(&AppConfig::multiplayer);
}

void ModeViewController::OnBack()
{
    Game().PlaySound(GameAudio::Back);
    UIManager::Move(&UIManager::mode, &UIManager::home);
}

void ModeViewController::Choose(bool online)
{
    Game().PlaySound(GameAudio::AnySound);
    // Set before the move, so that the screens ahead find the new choice.
    Game().isMultiplayer = online;
    UIManager::Move(&UIManager::mode, &UIManager::settings);
}
