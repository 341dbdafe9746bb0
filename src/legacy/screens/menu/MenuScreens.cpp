#include "legacy/screens/menu/MenuScreens.h"

#include "engine/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/round/MainController.h"
#include "game/screens/UIManager.h"
#include "game/screens/settings/SettingsPanel.h"

namespace Legacy {

void Menu::OnPlay()
{
    Log::Info("OnPlay");
    Game().LogEvent("play");
    Game().PlaySound(GameAudio::Play);

    // The live screen read its values at launch, and would save them over what the settings scene has saved since.
    UIManager::Of(&UIManager::settings)->findChild<SettingsPanel*>()->LoadSettings();
    UIManager::Move(&UIManager::home, &UIManager::settings);
    SceneLoader::Instance()->Unload();
}

void Menu::OnRules()
{
    Game().LogEvent("rules");
    Game().PlaySound(GameAudio::AnySound);
    Game().ChangeScene(Constants::SceneNames::Rules);
}

void Menu::Start()
{
    panel->SyncButtons();
    panel->ShowSeasonalLook();
}

void Rules::OnNext()
{
    if (!book->TurnPage())
        OnBack();
}

void Rules::OnBack()
{
    Game().PlaySound(GameAudio::Back);
    Game().ChangeScene(Constants::SceneNames::Menu);
}

void Rules::Start()
{
    book->UpdateTexts();
    book->Listen(true);
}

} // namespace Legacy
