/*
 * Runs the frames, each in a fixed order: clock, frame start, physics actions, due waits, updates,
 * animations, end-of-frame actions. A timer calls Step with the measured time. Actions run under
 * Guarded, one by one.
 */
#include "engine/time/FrameLoop.h"

#include "engine/Log.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <utility>

namespace {

// A computer that wakes from sleep goes on where it was.
constexpr double LongestFrame = 1.0;

void RunAll(const std::vector<FrameLoop::Action>& actions)
{
    for (const FrameLoop::Action& action : actions)
        Guarded(action);
}

} // namespace

FrameLoop::FrameLoop()
{
    _timer.setTimerType(Qt::PreciseTimer);
    SetTargetFrameRate(_targetFrameRate);
    connect(&_timer, &QTimer::timeout, this, [this] {
        // Whole milliseconds would drop a remainder on every frame, and a round would run seconds too long.
        const double seconds = static_cast<double>(_sinceLastFrame.nsecsElapsed()) / 1e9;
        _sinceLastFrame.start();
        // After a pause of 30 seconds the frame still counts as 1 second.
        Step(std::min(seconds, LongestFrame));
    });
}

void FrameLoop::RunInRealTime()
{
    _sinceLastFrame.start();
    _timer.start();
    Step();
}

void FrameLoop::Step(double seconds)
{
    Clock::Instance()->Advance(seconds);
    // Taken before any handler runs, so a wait of 0 seconds that is added during this frame runs
    // in the next one.
    const std::vector<Action> dueWaits = TakeDueWaits();

    emit frameBegan();
    // The list is emptied before it runs, so an action that registers itself again goes into the
    // next frame's list and does not disturb this loop.
    RunAll(std::exchange(_atPhysicsStep, {}));
    RunAll(dueWaits);
    emit updating();
    Clock::Instance()->AdvanceAnimations();
    RunAll(std::exchange(_atEndOfFrame, {}));
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond)
{
    if (framesPerSecond <= 0)
        return;
    _targetFrameRate = framesPerSecond;
    // Division drops the fraction: 60 frames give 16 ms, not 16.67. Game time stays right because
    // Step gets measured time.
    _timer.setInterval(1000 / framesPerSecond);
}

void FrameLoop::After(double seconds, Action action)
{
    _waits.emplace(Clock::Instance()->Time() + seconds, std::move(action));
}

std::vector<FrameLoop::Action> FrameLoop::TakeDueWaits()
{
    std::vector<Action> due;
    // Waits are sorted by due time, so the first one that lies ahead ends the search.
    while (!_waits.empty() && _waits.begin()->first <= Clock::Instance()->Time())
        due.push_back(std::move(_waits.extract(_waits.begin()).mapped()));
    return due;
}
