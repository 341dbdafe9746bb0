// Notifications that the device shows by itself, some time after the app has asked for them.
#pragma once

#include "engine/Singleton.h"

#include <QString>

class LocalNotifications : public Singleton<LocalNotifications> {
public:
    virtual ~LocalNotifications() = default;

    virtual void Initialize() = 0;
    virtual void Schedule(const QString& title, const QString& text, double delaySeconds) = 0;
};
