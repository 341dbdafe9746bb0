/*
 * Fills the event popup from the active event of AppEventsManager and acts on its button. Show and
 * the manager both call Refresh, which sets texts, colours and button and starts the picture's
 * download, while OnFrame keeps the countdown moving. The popup holds no copy of the event, so
 * each method reads the active one again.
 */
#include "services/engagement/events/EventsViewController.h"

#include "foundation/config/AppConfigManager.h"
#include "services/engagement/Presentation.h"
#include "services/engagement/events/AppEventsManager.h"
#include "services/engagement/events/EventPresentation.h"
#include "services/engagement/events/LocalNotificationsManager.h"
#include "ui/localization/Translate.h"

using EventType = AppEventsManager::EventType;

void EventsViewController::Show()
{
    ViewController::Show();
    Refresh();
}

void EventsViewController::Hide(bool animated)
{
    ViewController::Hide(animated);
    EventBus::StartListening(this);
}

// Show itself does not look at the configuration, so a caller that has to respect the switch comes
// through here.
void EventsViewController::TryShow()
{
    if (AppConfigManager::IsEnabled(&AppConfig::events))
        Show();
}

void EventsViewController::Refresh()
{
    const auto& active = AppEventsManager::Instance()->ActiveEvent();
    // Without an active event, the popup keeps the texts and colours it had.
    if (!active)
        return;
    const AppEvent& event = active->AppEvent;
    const AppEventUiSettings& colors = event.uiSettings;

    ApplyTranslation(title, event.title);
    ApplyTranslation(description, event.description);
    ApplyEventColor(timerTitle, colors.timerTextColor);
    ApplyEventColor(timerImage, colors.timerBackgroundColor);
    ApplyEventColor(title, colors.contentTextColor);
    ApplyEventColor(description, colors.contentTextColor);
    ApplyEventColor(content, colors.contentBackgroundColor);

    // The state only decides which title and pair of colours the one button gets. A state outside
    // these three leaves the button as it was.
    if (active->EventType == EventType::Upcoming)
        ShowButton(event.remindButtonTitle, colors.remindButtonTextColor, colors.remindButtonBackgroundColor);
    else if (active->EventType == EventType::CurrentInfo)
        ShowButton(event.regularButtonTitle, colors.regularButtonTextColor, colors.regularButtonBackgroundColor);
    else if (active->EventType == EventType::CurrentThanks)
        ShowButton(event.thanksButtonTitle, colors.thanksButtonTextColor, colors.thanksButtonBackgroundColor);

    // Texts and colours do not wait for the picture: the image keeps its old one until the
    // download is done.
    StartTask(ShowDownloadedPicture(image, event.image));
}

void EventsViewController::OnButtonClick()
{
    const auto& active = AppEventsManager::Instance()->ActiveEvent();
    // Date is the start of an upcoming event, so the reminder comes when the event begins. In the
    // other states the click only closes the popup.
    if (active && active->EventType == EventType::Upcoming) {
        const LocalizationManager* localization = LocalizationManager::Instance();
        LocalNotificationsManager::Instance()->ScheduleLocalNotification(
            active->Date, localization->GetTranslatedText(active->AppEvent.pushNotificationTitle),
            localization->GetTranslatedText(active->AppEvent.pushNotificationDescription));
    }
    Hide(true);
}

void EventsViewController::OnControllerEnabled()
{
    ViewController::OnControllerEnabled();
    EventBus::StartListening(this);
}

void EventsViewController::OnControllerDisabled()
{
    ViewController::OnControllerDisabled();
    EventBus::StopListening(this);
}

void EventsViewController::OnFrame()
{
    ViewController::OnFrame();
    // Refresh sets this label's colours but not its text, which comes from here alone.
    ShowEventCountdown(timerTitle);
}

void EventsViewController::ShowButton(const QString& titleKey, const QString& textColor, const QString& backgroundColor)
{
    ApplyTranslation(buttonTitle, titleKey);
    ApplyEventColor(buttonTitle, textColor);
    ApplyEventColor(buttonImage, backgroundColor);
}
