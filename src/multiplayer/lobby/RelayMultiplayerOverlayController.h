// Shows how a login, a create or a join is getting on, by the relay's bus events.
#pragma once

#include "ui/framework/ViewController.h"

// Maps relay events to six overlays, one for progress and one for failure in each of login, create
// and join. It keeps no state beyond the overlays themselves.
class RelayMultiplayerOverlayController : public SceneComponent, public IGameEventListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewController* connecting MEMBER Connecting REQUIRED)
    Q_PROPERTY(ViewController* disconnect MEMBER Disconnect REQUIRED)
    Q_PROPERTY(ViewController* createMatch MEMBER CreateMatch REQUIRED)
    Q_PROPERTY(ViewController* createMatchFailed MEMBER CreateMatchFailed REQUIRED)
    Q_PROPERTY(ViewController* joinMatch MEMBER JoinMatch REQUIRED)
    Q_PROPERTY(ViewController* joinMatchFailed MEMBER JoinMatchFailed REQUIRED)

public:
    void OnGameEvent(const GameEvent& event) override;
    void HideAll();

private:
    // Events are heard only between enable and disable. One sent outside that time is not made up
    // for, so the overlays do not catch up by themselves.
    void OnEnable() override { EventBus::StartListening(this); }
    void OnDisable() override { EventBus::StopListening(this); }

    ViewController* Connecting = nullptr;
    ViewController* Disconnect = nullptr;
    ViewController* CreateMatch = nullptr;
    ViewController* CreateMatchFailed = nullptr;
    ViewController* JoinMatch = nullptr;
    ViewController* JoinMatchFailed = nullptr;
};
