// Runs frames, by a timer in the app and by hand in tests. One frame is, in this order: first-frame steps, the
// physics step, waits that are due, updates, animations, the end of the frame.
#pragma once

#include "engine/Singleton.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class FrameLoop : public QObject, public Singleton<FrameLoop> {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    // A hair over a sixtieth of a second, so that sixty frames are never short of a second.
    static constexpr double FrameDuration = 0.016666667;

    FrameLoop();

    void RunInRealTime();
    void Step(double seconds = FrameDuration);

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    // These cannot be taken back. Components use the awaitables of Waits.h, which end with their task.
    void After(double seconds, Action action);
    void AtPhysicsStep(Action action) { _atPhysicsStep.push_back(std::move(action)); }
    void AtEndOfFrame(Action action) { _atEndOfFrame.push_back(std::move(action)); }

signals:
    void frameBegan();
    void updating();

private:
    std::vector<Action> TakeDueWaits();

    int _targetFrameRate = 60;
    QTimer _timer;
    QElapsedTimer _sinceLastFrame;
    std::multimap<double, Action> _waits;
    std::vector<Action> _atPhysicsStep;
    std::vector<Action> _atEndOfFrame;
};
