/*
 * Connects to the button's click at Awake, then builds fresh parameters from the scene's pairs on
 * each click and logs them.
 */
#include "services/analytics/UIButtonAnalitycsEvent.h"

#include "engine/nodes/Button.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsNames.h"

void UIButtonAnalitycsEvent::Awake()
{
    // Without a button nothing is connected.
    if (auto* button = Attached<Button>())
        connect(button, &Button::clicked, this, &UIButtonAnalitycsEvent::OnButtonClick);
}

void UIButtonAnalitycsEvent::OnButtonClick()
{
    // An empty identifier makes the click log nothing.
    if (eventIdentifier.isEmpty())
        return;
    EventData parameters;
    for (const UIButtonEventData* pair : eventDataList)
        parameters.Set(pair->key, pair->value);
    if (!screenName.isEmpty())
        parameters.Set(AnalyticsParams::ScreenName, screenName);
    AnalyticsManager::Instance()->LogEvent(eventIdentifier, parameters);
}
