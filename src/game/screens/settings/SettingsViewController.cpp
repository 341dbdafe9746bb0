/*
 * Carries the player from the settings screen on to the locations or back, and refreshes the panel
 * along with the screen.
 */
#include "game/screens/settings/SettingsViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"
#include "game/screens/home/ModeViewController.h"

void SettingsViewController::OnNext()
{
    Game().PlaySound(GameAudio::AnySound);
    // Saved before the move, so the next screen opens with the values already stored.
    panel->SaveSettings();
    UIManager::Move(&UIManager::settings, &UIManager::selectLocations);
}

void SettingsViewController::OnBack()
{
    Game().PlaySound(GameAudio::Back);
    UIManager::Move(&UIManager::settings, ModeViewController::IsOffered() ? &UIManager::mode : &UIManager::home);
    panel->SaveSettings();
}

void SettingsViewController::UpdateUI()
{
    ViewController::UpdateUI();
    panel->UpdateUI();
}
