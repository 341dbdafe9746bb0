/*
 * Play and Rules each log an event, play a sound and move on from home. Each refresh brings the
 * panel in line with the saved volume and the game mode.
 */
#include "game/screens/home/HomeViewController.h"

#include "engine/Log.h"
#include "game/round/MainController.h"
#include "game/screens/UIManager.h"
#include "game/screens/home/ModeViewController.h"

void HomeViewController::OnPlay()
{
    Log::Info("OnPlay");
    Game().LogEvent("play");
    Game().PlaySound(GameAudio::Play);
    // When online play is not offered, the mode question is skipped and isMultiplayer keeps the
    // value it had.
    UIManager::Move(&UIManager::home, ModeViewController::IsOffered() ? &UIManager::mode : &UIManager::settings);
}

void HomeViewController::OnRules()
{
    Game().LogEvent("rules");
    Game().PlaySound(GameAudio::AnySound);
    UIManager::Move(&UIManager::home, &UIManager::rules);
}

void HomeViewController::OnMultiplayer()
{
    Log::Info("OnMultiplayer");
}

void HomeViewController::UpdateUI()
{
    ViewController::UpdateUI();
    panel->SyncButtons();
    panel->ShowSeasonalLook();
}
