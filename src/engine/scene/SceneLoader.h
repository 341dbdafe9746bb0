// Loads scenes by name, one at a time, over the main scene. The main scene stays loaded: it holds the objects that
// last for the whole run, and puts its own screens out of sight while another scene is there.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"

class SceneLoader : public SceneComponent, public PersistentSingleton<SceneLoader> {
    Q_OBJECT
    QML_ELEMENT
    // The scenes of the build: the URL of each one's QML file, by name.
    Q_PROPERTY(QVariantMap scenes MEMBER _scenes REQUIRED)
    Q_PROPERTY(bool coversMainScene READ CoversMainScene NOTIFY coversMainSceneChanged)

public:
    static constexpr auto MainScene = "Main";

    // Takes the place of the scene loaded before. For a faulty or unknown scene it logs an error, and that one stays.
    void Load(const QString& name);
    // Uncovers the main scene as it is, which does not count as loading it.
    void Unload() { Replace(nullptr); }

    bool CoversMainScene() const { return _scene; }

signals:
    void sceneLoaded(const QString& name);
    void coversMainSceneChanged();

private:
    void Start() override { emit sceneLoaded(MainScene); }
    QQuickItem* Instantiate(const QString& name);
    void Replace(QQuickItem* scene);

    QVariantMap _scenes;
    QQuickItem* _scene = nullptr;
};
