/*
 * Turns a calendar date into a delay in seconds and hands it to the device's notification service.
 * Permission and initialization come first on each scheduling call, so callers needn't request
 * them beforehand.
 */
#include "services/engagement/events/LocalNotificationsManager.h"

#include "engine/device/LocalNotifications.h"
#include "engine/time/Clock.h"
#include "services/firebase/FirebaseManager.h"

void LocalNotificationsManager::RequestNotificationAuthorization()
{
    FirebaseManager::Instance()->RequestPushPermission();
    LocalNotifications::Instance()->Initialize();
}

void LocalNotificationsManager::ScheduleLocalNotification(const QDateTime& futureDate, const QString& title,
                                                          const QString& text)
{
    // The duration counts seconds, so a date 90 seconds ahead gives 90.0. A negative delay returns
    // before permission is requested; zero is still scheduled.
    const std::chrono::duration<double> delay = futureDate - Clock::Instance()->Now();
    if (delay.count() < 0)
        return;
    RequestNotificationAuthorization();
    LocalNotifications::Instance()->Schedule(title, text, delay.count());
}
