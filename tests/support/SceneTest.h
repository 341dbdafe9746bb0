// The fixture for testing a few components on the real engine, in a small scene written in the test.
#pragma once

#include "driver/OffScreen.h"
#include "driver/Recorder.h"
#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "support/Matchers.h"

using OffScreen::Advance;
using OffScreen::RunUntil;
using OffScreen::ServeUntil;
using OffScreen::Step;

// An English phone with a fixed seed and date. Setting ECHO_LOG in the environment shows its log.
EngineOptions TestOptions(const QTemporaryDir& data, const AssetOverrides& assets);

class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    // Starts the engine. Calling it again is the next launch: the same data folder, and nothing recorded yet.
    void StartEngine();
    // Loads these QML objects as a scene, on the running engine or a new one. They wake; no frame has run yet.
    QQuickItem* Load(const QString& objects);

    // The first T of the scene, or the one with that objectName.
    template <class T>
    T* Find(const QString& name = QString()) const
    {
        for (T* found : FindDescendants<T>(Stage::Instance()->Window().contentItem())) {
            if (name.isNull() || found->objectName() == name)
                return found;
        }
        throw std::runtime_error("The scene has no such object: " + name.toStdString());
    }

    // A real press and release on the middle of the item.
    static void Tap(QQuickItem* item);

    QTemporaryDir data;
    AssetOverrides assets;
    EngineOptions options;
    std::optional<Recorder> recorded;
    std::optional<Engine> engine;
};
