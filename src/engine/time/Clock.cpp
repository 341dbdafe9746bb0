/*
 * Keeps the time as a sum of frame lengths and feeds it to Qt's animations through a driver of its
 * own. Advance moves the time; the driver derives its elapsed milliseconds from it when asked.
 */
#include "engine/time/Clock.h"

#include <QCoreApplication>

namespace {

qint64 Milliseconds(double seconds)
{
    return qRound64(seconds * 1000);
}

} // namespace

Clock::Clock(std::optional<QDateTime> startDate)
    : _startDate(std::move(startDate))
{
    _animationDriver.install();

    // Qt falls back to the wall clock whenever nothing but pauses is running. This animation never lets it.
    _heartbeat.setStartValue(0);
    _heartbeat.setEndValue(0);
    _heartbeat.setLoopCount(-1);
    _heartbeat.start();
    QCoreApplication::sendPostedEvents();
}

Clock::~Clock()
{
    _heartbeat.stop();
    QCoreApplication::sendPostedEvents();
    _animationDriver.uninstall();
}

QDateTime Clock::Now() const
{
    // Counted from the start date each time, so rounding to milliseconds does not add up over
    // frames.
    return _startDate ? _startDate->addMSecs(Milliseconds(_time)) : QDateTime::currentDateTime();
}

void Clock::Advance(double seconds)
{
    _deltaTime = seconds;
    _time += seconds;
}

qint64 Clock::AnimationDriver::elapsed() const
{
    return Milliseconds(Clock::Instance()->Time() - _startTime);
}

void Clock::AnimationDriver::start()
{
    // Set before the base class announces the start, since `elapsed` is measured from it.
    _startTime = Clock::Instance()->Time();
    QAnimationDriver::start();
}
