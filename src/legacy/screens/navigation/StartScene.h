// Opens the build's start scene as soon as the content is ready, unless that is the main scene.
#pragma once

#include "engine/events/EventBus.h"
#include "engine/scene/SceneComponent.h"

class StartScene : public SceneComponent, public IGameEventListener {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnGameEvent(const GameEvent& event) override;

private:
    void Awake() override { EventBus::StartListening(this); }
};
