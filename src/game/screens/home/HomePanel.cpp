/*
 * Keeps the sound switch, the global volume and the saved setting in step, and dresses the title
 * picture for the game mode. The volume serves as an on/off state: above 0 counts as on.
 */
#include "game/screens/home/HomePanel.h"

#include "engine/Log.h"
#include "game/round/MainController.h"

namespace {

float SavedVolume()
{
    // The fallback of 1 means that the sound is on until a player turns it off.
    return Game().GetFloatSetting(Constants::Settings::SoundVolume, 1);
}

void ApplyVolume(State2Button* button, float volume)
{
    button->Enable(volume > 0);
    SoundManager::Instance()->SetGlobalVolume(volume);
}

} // namespace

void HomePanel::SyncButtons()
{
    ApplyVolume(soundButton, SavedVolume());
}

void HomePanel::ShowSeasonalLook()
{
    switch (Game().CurrentGameMode()) {
    case MainController::GameMode::Halloween:
        Log::Info("MainController.GameMode.Halloween");
        Background->SetSource("home_bg_halloween");
        Guys->SetSource("home_guys_halloween");
        break;
    case MainController::GameMode::Default:
        // No source is set here, so the pictures keep the ones they have.
        Log::Info("MainController.GameMode.Default");
        break;
    }
}

void HomePanel::OnRate()
{
    Game().LogEvent("rate");
    Game().PlaySound(GameAudio::AnySound);
    Game().OpenStoreAppPage();
}

void HomePanel::OnSound(State2Button* button)
{
    Game().PlaySound(GameAudio::AnySound);
    Game().LogEvent("sound");
    // A saved 0.4 becomes 0, and the next tap gives 1: the earlier level is not remembered.
    const float volume = SavedVolume() > 0 ? 0 : 1;
    ApplyVolume(button, volume);
    Game().SetFloatSetting(Constants::Settings::SoundVolume, volume);
}
