/*
 * Waits for the event that the content has been prepared, then takes the app straight to the
 * configured scene. The database locale is set before the load, because the scene may read its
 * texts as it starts.
 */
#include "legacy/screens/navigation/StartScene.h"

#include "engine/scene/SceneLoader.h"
#include "foundation/settings/ToolsManager.h"
#include "game/content/DataManager.h"
#include "game/round/MainController.h"
#include "legacy/database/store/GameDatabase.h"
#include "legacy/screens/language/LanguageButton.h"

namespace {

bool ShowsARound(const QString& scene)
{
    using namespace Constants::SceneNames;
    return QStringList{AvailableLocations, Constants::SceneNames::Role, Location, QuestionsTime, Win}.contains(scene);
}

} // namespace

void StartScene::OnGameEvent(const GameEvent& event)
{
    if (event.EventName != Events::FinishPreparingContent)
        return;
    const QString& scene = ToolsManager::Settings()->StartScene;
    if (scene.isEmpty() || scene == SceneLoader::MainScene)
        return;

    // The app may start past the scenes that would have set the language and drawn the round.
    const QString locale = LocalizationManager::Instance()->GetLocale();
    GameDatabase::Get().SetCurrentLocale(LanguageButton::ToLegacyDatabaseLocale(locale));
    // StartGame runs only for a scene that shows a round. If it returns false, nothing is loaded
    // and the app stays where it is.
    if (!ShowsARound(scene) || Game().StartGame())
        SceneLoader::Instance()->Load(scene);
}
