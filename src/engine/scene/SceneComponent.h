// The base of everything in a scene that has behaviour. The stage takes it through its life: Awake, OnEnable, Start
// before its first frame, Update on every frame, OnDisable. Being hidden does not stop it; clearing `active` does.
#pragma once

#include "engine/time/Waits.h"

#include <QQuickItem>

class SceneComponent : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    // Bind it to `visible` for a component that should be enabled anew each time its view is shown.
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)

public:
    using Action = std::function<void()>;

    bool IsActive() const { return _active; }
    void SetActive(bool active);

    void StartTask(Task<> task) { _tasks.Start(std::move(task)); }
    // A task that waits, then runs the action.
    void Wait(double seconds, Action action);
    void StopAllTasks() { _tasks.StopAll(); }

    // A delayed call. Unlike tasks, these are taken back by CancelInvokes.
    template <class Self>
    void Invoke(void (Self::*method)(), double seconds)
    {
        _delayedCalls.Start(RunAfter(seconds, [this, method] { (static_cast<Self*>(this)->*method)(); }));
    }
    void CancelInvokes() { _delayedCalls.StopAll(); }

signals:
    void activeChanged();

protected:
    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void OnDisable() { }

    // The node that this component was placed in, if it is a T.
    template <class T>
    T* Attached() const
    {
        return qobject_cast<T*>(parentItem());
    }

private:
    friend class Stage;

    enum class Phase { Asleep, Awake, Started, Retired };

    static Task<> RunAfter(double seconds, Action action);

    bool IsLive() const { return _phase == Phase::Awake || _phase == Phase::Started; }
    void Wake();
    void StartOnce();
    void RunFrame();
    void Retire();
    void FollowActive();

    Phase _phase = Phase::Asleep;
    bool _active = true;
    bool _enabled = false;
    TaskGroup _tasks;
    TaskGroup _delayedCalls;
};
