// Events by name, between components that do not hold each other.
#pragma once

#include <QString>

struct GameEvent {
    QString EventName;
};

class IGameEventListener {
public:
    virtual void OnGameEvent(const GameEvent& event) = 0;

protected:
    // Stops listening.
    ~IGameEventListener();
};

// Delivers at once, in the order in which the listeners started. A listener that starts during a delivery does not
// hear that event; neither does one that stopped or was destroyed before its turn.
class EventBus {
public:
    // A second listen counts as none.
    static void StartListening(IGameEventListener* listener);
    static void StopListening(IGameEventListener* listener);
    static void Trigger(const QString& eventName);
};
