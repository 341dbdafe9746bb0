// Shows notifications through the desktop's notification service, or in the log where there is none. One that falls
// due after the app has ended is lost.
#pragma once

#include "engine/device/LocalNotifications.h"
#include "engine/time/Task.h"

#include <QDateTime>
#include <QObject>

class DesktopNotifications : public QObject, public LocalNotifications {
public:
    void Initialize() override;
    void Schedule(const QString& title, const QString& text, double delaySeconds) override;

private:
    Task<> ShowAt(QDateTime due, QString title, QString text);
    void Show(const QString& title, const QString& text);

    bool _hasSessionBus = false;
    TaskGroup _scheduled;
};
