/*
 * Delivers events to listeners in the order they subscribed. Serials only rise and are appended,
 * so the list stays sorted, as the binary search in Trigger requires.
 */
#include "engine/events/EventBus.h"

#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace {

// The serial number tells a listener from a later one at the same address.
struct Subscription {
    quint64 serial;
    IGameEventListener* listener;
};

std::vector<Subscription> subscriptions;
quint64 lastSerial = 0;

} // namespace

IGameEventListener::~IGameEventListener()
{
    EventBus::StopListening(this);
}

void EventBus::StartListening(IGameEventListener* listener)
{
    // A listener that is already subscribed keeps its place and is not added twice.
    if (std::ranges::find(subscriptions, listener, &Subscription::listener) == subscriptions.end())
        subscriptions.push_back({++lastSerial, listener});
}

void EventBus::StopListening(IGameEventListener* listener)
{
    std::erase_if(subscriptions, [listener](const Subscription& each) { return each.listener == listener; });
}

void EventBus::Trigger(const QString& eventName)
{
    const GameEvent event{eventName};
    // Handlers may change the list, so a copy is walked. Listeners removed meanwhile are skipped;
    // new ones wait for the next event.
    for (const Subscription& each : std::vector(subscriptions)) {
        if (std::ranges::binary_search(subscriptions, each.serial, {}, &Subscription::serial))
            Guarded([&] { each.listener->OnGameEvent(event); });
    }
}
