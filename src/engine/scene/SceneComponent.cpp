/*
 * Turns changes of phase and of `active` into OnEnable and OnDisable. Both routes end in
 * FollowActive, which compares the combined state with `_enabled` and calls a hook only when it
 * flips. Start and Update run only while that state is on.
 */
#include "engine/scene/SceneComponent.h"

#include "engine/Log.h"

void SceneComponent::SetActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;
    FollowActive();
    emit activeChanged();
}

void SceneComponent::Wait(double seconds, Action action)
{
    StartTask(RunAfter(seconds, std::move(action)));
}

Task<> SceneComponent::RunAfter(double seconds, Action action)
{
    co_await Seconds(seconds);
    action();
}

void SceneComponent::Wake()
{
    Guarded([this] { Awake(); });
    // Awake runs while the phase is still Asleep, so clearing `active` there calls no hook and
    // OnEnable is then skipped below.
    _phase = Phase::Awake;
    FollowActive();
}

void SceneComponent::StartOnce()
{
    if (_phase != Phase::Awake || !_enabled)
        return;
    _phase = Phase::Started;
    Guarded([this] { Start(); });
}

void SceneComponent::RunFrame()
{
    if (_phase == Phase::Started && _enabled)
        Guarded([this] { Update(); });
}

void SceneComponent::Retire()
{
    _phase = Phase::Retired;
    // OnDisable runs before the tasks are stopped, so tasks that it starts are stopped too.
    FollowActive();
    StopAllTasks();
    CancelInvokes();
}

void SceneComponent::FollowActive()
{
    const bool enabled = _active && IsLive();
    if (std::exchange(_enabled, enabled) != enabled)
        Guarded([&] { enabled ? OnEnable() : OnDisable(); });
}
