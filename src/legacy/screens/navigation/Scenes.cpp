/*
 * Passes scene changes on to the fade and records the scene that the loader reports.
 */
#include "legacy/screens/navigation/Scenes.h"

#include "engine/Log.h"
#include "engine/scene/SceneFade.h"
#include "engine/scene/SceneLoader.h"

bool Scenes::ChangeScene(const QString& sceneName)
{
    SceneFade::Instance()->FadeTo(sceneName, loadToColor, multiplier);
    // Returned once the fade has been asked for, so it does not tell whether the scene loaded.
    return true;
}

void Scenes::OnEnable()
{
    _listening = connect(SceneLoader::Instance(), &SceneLoader::sceneLoaded, this, &Scenes::OnSceneLoaded);
}

void Scenes::OnSceneLoaded(const QString& name)
{
    Log::Info("===== Level Loaded " + name);
    currentSceneName = name;
}
