// An animation that the scene sets up and code only plays and stops. Its child is the animation; `onPlayed` does what
// must happen at once. A player without an animation completes at once.
#pragma once

#include <QObject>
#include <QQmlEngine>

class FeedbackPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* animation MEMBER _animation)
    Q_CLASSINFO("DefaultProperty", "animation")

public:
    // Gets ready to report completion; a player that is playing is left to play. Play does this when nobody has.
    void Initialize();
    // Plays from the beginning.
    Q_INVOKABLE void Play();
    // Stops where it is, without completing.
    Q_INVOKABLE void Stop();
    bool IsPlaying() const;

signals:
    void played();
    void completed();

private slots:
    void Complete();

private:
    QObject* _animation = nullptr;
};
