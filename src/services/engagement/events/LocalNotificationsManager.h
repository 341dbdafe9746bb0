// Sets reminders, asking for the permission to notify first.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"

#include <QDateTime>

class LocalNotificationsManager : public SceneComponent, public PersistentSingleton<LocalNotificationsManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void RequestNotificationAuthorization();
    // Does nothing for a date that has passed.
    void ScheduleLocalNotification(const QDateTime& futureDate, const QString& title, const QString& text);
};
