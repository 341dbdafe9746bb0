/*
 * Saves the panel's values on both ways out, to the locations and to the menu. On entry the panel
 * gets its text source first, then loads the saved values and draws them.
 */
#include "legacy/screens/setup/Settings.h"

#include "game/round/MainController.h"
#include "legacy/database/RowClasses.h"

namespace Legacy {

void Settings::OnNext()
{
    Game().PlaySound(GameAudio::AnySound);
    panel->SaveSettings();
    Game().ChangeScene(Constants::SceneNames::Locations);
}

void Settings::OnBack()
{
    Game().PlaySound(GameAudio::Back);
    Game().ChangeScene(Constants::SceneNames::Menu);
    panel->SaveSettings();
}

void Settings::Start()
{
    panel->interfaceTexts = DB_UIText::GetLocalizedText;
    panel->LoadSettings();
    panel->UpdateUI();
}

} // namespace Legacy
