/*
 * Runs a scene change as one task: show the cover, fade it in, load the scene, fade it out, hide
 * it. `_isFading` is set before the task starts and cleared as its last step, so that fades never
 * overlap.
 */
#include "engine/scene/SceneFade.h"

#include "engine/scene/SceneLoader.h"
#include "engine/time/Clock.h"

void SceneFade::FadeTo(const QString& sceneName, const QColor& color, double speed)
{
    if (std::exchange(_isFading, true))
        return;
    _color = color;
    emit colorChanged();
    StartTask(Run(sceneName, speed));
}

void SceneFade::Awake()
{
    SetAlpha(0);
    SetBlocksRaycasts(true);
    setVisible(false);
}

Task<> SceneFade::Run(QString sceneName, double speed)
{
    setVisible(true);
    co_await MoveAlpha(1, speed);
    SceneLoader::Instance()->Load(sceneName);
    co_await MoveAlpha(0, -speed);
    setVisible(false);
    _isFading = false;
}

Task<> SceneFade::MoveAlpha(double target, double perSecond)
{
    // The clamp lets the exact comparison succeed: 0.95 plus a step of 0.1 becomes 1.0, not 1.05.
    // The sign of `perSecond` must lead towards the target.
    while (opacity() != target) {
        co_await NextFrame();
        SetAlpha(std::clamp(opacity() + perSecond * Clock::Instance()->DeltaTime(), 0.0, 1.0));
    }
}
