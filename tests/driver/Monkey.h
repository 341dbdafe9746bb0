// Plays a phone at random, the same way for the same seed, and watches over it: a QML warning, an unhandled error or
// two full screens at once raise std::runtime_error, with the last steps in its text.
#pragma once

#include "driver/Phone.h"

#include <QRandomGenerator>

class Monkey {
public:
    Monkey(Phone& phone, quint32 seed);

    // Each step is one gesture and a wait, often too short for a transition to end.
    void Play(int steps);
    // Leaves whatever it has got into, by the buttons that a player has.
    void GoHome();
    // Keeps pressing the first of these buttons that can be pressed, until the goal can. A name without a screen
    // stands for that button on any screen.
    void Reach(const QStringList& goals, const QStringList& buttons);

    QSet<QString> screensSeen;

private:
    void Gesture();
    void Wait();
    void Tap(QPoint point);
    void Drag(QPoint from, QPoint to);
    void Hold(QPoint point);
    void Type();

    QPoint AnyPoint();
    QPoint AnyControl();
    std::optional<QPoint> FirstPressable(const QStringList& names);
    void RunFrames(int count, double seconds);
    void Check();
    void Note(const QString& step);
    [[noreturn]] void Fail(const QString& why) const;

    Phone& _phone;
    QQuickWindow* _window;
    QRandomGenerator _random;
    QHash<QString, int> _timesChosen;
    QStringList _lastSteps;
};
