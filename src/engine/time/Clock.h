// The one clock. Frames, waits, dates and QML animations all follow it, and only the frame loop moves it.
#pragma once

#include "engine/Singleton.h"

#include <QAnimationDriver>
#include <QDateTime>
#include <QVariantAnimation>

class Clock : public Singleton<Clock> {
public:
    // With a start date, the date moves only with the frames; without one it is the computer's.
    explicit Clock(std::optional<QDateTime> startDate);
    ~Clock();

    // Seconds since the app started.
    double Time() const { return _time; }
    // Seconds that the current frame took.
    double DeltaTime() const { return _deltaTime; }
    // The local date and time.
    QDateTime Now() const;

private:
    friend class FrameLoop;

    class AnimationDriver : public QAnimationDriver {
    public:
        qint64 elapsed() const override;

    private:
        void start() override;

        double _startTime = 0;
    };

    void Advance(double seconds);
    void AdvanceAnimations() { _animationDriver.advance(); }

    std::optional<QDateTime> _startDate;
    double _time = 0;
    double _deltaTime = 0;
    AnimationDriver _animationDriver;
    QVariantAnimation _heartbeat;
};
