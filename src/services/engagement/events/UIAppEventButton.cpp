/*
 * Refresh sets the button's visibility from the app configuration, then dresses it in the active
 * event's colors and icon, while Update keeps the countdown text current.
 */
#include "services/engagement/events/UIAppEventButton.h"

#include "foundation/config/AppConfigManager.h"
#include "services/engagement/Presentation.h"
#include "services/engagement/events/AppEventsManager.h"
#include "services/engagement/events/EventPresentation.h"

void UIAppEventButton::Refresh()
{
    SetShown(AppConfigManager::IsEnabled(&AppConfig::events));

    // Without an active event the colors and picture stay as they were; only the visibility has
    // been updated.
    const auto& active = AppEventsManager::Instance()->ActiveEvent();
    if (!active)
        return;
    ApplyEventColor(timerTitle, active->AppEvent.uiSettings.timerTextColor);
    ApplyEventColor(timerImage, active->AppEvent.uiSettings.timerBackgroundColor);
    StartTask(ShowDownloadedPicture(image, active->AppEvent.icon));
}

void UIAppEventButton::Update()
{
    ShowEventCountdown(timerTitle);
}
