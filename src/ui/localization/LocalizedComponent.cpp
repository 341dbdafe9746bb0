/*
 * Ties Refresh to the enabled state: it runs once on enabling and then on each LocaleChangedEvent,
 * until disabling ends the subscription.
 */
#include "ui/localization/LocalizedComponent.h"

#include "ui/localization/LocalizationManager.h"

void LocalizedComponent::OnGameEvent(const GameEvent& event)
{
    if (event.EventName == QLatin1String(LocalizationManager::LocaleChangedEvent))
        Refresh();
}

void LocalizedComponent::OnEnable()
{
    _listening = true;
    EventBus::StartListening(this);
    Refresh();
}

void LocalizedComponent::OnDisable()
{
    _listening = false;
    EventBus::StopListening(this);
}
