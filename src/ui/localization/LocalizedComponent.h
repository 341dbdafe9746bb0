// The base of components that follow the current locale. They listen only while enabled, and catch up when they are
// enabled again.
#pragma once

#include "engine/events/EventBus.h"
#include "engine/scene/SceneComponent.h"

class LocalizedComponent : public SceneComponent, public IGameEventListener {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnGameEvent(const GameEvent& event) override;

protected:
    virtual void Refresh() = 0;
    bool IsListening() const { return _listening; }

private:
    void OnEnable() final;
    void OnDisable() final;

    bool _listening = false;
};
