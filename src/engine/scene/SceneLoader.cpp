/*
 * Swaps the scene that lies over the main one. A null `_scene` stands for the main scene alone, so
 * loading that one is a swap with nothing. Listeners hear coversMainSceneChanged before
 * sceneLoaded.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/Stage.h"

void SceneLoader::Load(const QString& name)
{
    if (name != MainScene && !_scenes.contains(name)) {
        Log::Error(Format("The scene \"{0}\" cannot be loaded: it is not in the scene list of the build.", name));
        return;
    }
    Guarded([&] {
        // The new scene is made before Replace is entered, so an exception from Instantiate leaves
        // the earlier scene in place and skips the signal.
        Replace(name == MainScene ? nullptr : Instantiate(name));
        emit sceneLoaded(name);
    });
}

QQuickItem* SceneLoader::Instantiate(const QString& name)
{
    QQmlComponent scene(&Stage::Instance()->Qml(), _scenes[name].toUrl());
    QQuickItem* root = Stage::Instance()->Instantiate(&scene, this);
    root->setObjectName(name);
    return root;
}

void SceneLoader::Replace(QQuickItem* scene)
{
    if (QQuickItem* earlier = std::exchange(_scene, scene))
        Stage::Instance()->Destroy(earlier);
    emit coversMainSceneChanged();
}
