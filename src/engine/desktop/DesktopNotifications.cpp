#include "engine/desktop/DesktopNotifications.h"

#include "engine/Log.h"
#include "engine/time/FrameLoop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace {

constexpr auto Service = "org.freedesktop.Notifications";
constexpr uint ReplacesNone = 0;
constexpr int DefaultTimeout = -1;

void ShowInLog(const QString& title, const QString& text)
{
    Log::Info("Notification: " + title + ": " + text);
}

} // namespace

void DesktopNotifications::Initialize()
{
    _hasSessionBus = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

void DesktopNotifications::Schedule(const QString& title, const QString& text, double delaySeconds)
{
    FrameLoop::Instance()->After(delaySeconds, [this, title, text] { Show(title, text); });
}

void DesktopNotifications::Show(const QString& title, const QString& text)
{
    if (!_hasSessionBus) {
        ShowInLog(title, text);
        return;
    }

    auto notify = QDBusMessage::createMethodCall(Service, "/org/freedesktop/Notifications", Service, "Notify");
    // The service reads the text, though not the title, as markup.
    notify << QCoreApplication::applicationName() << ReplacesNone << QString() << title << text.toHtmlEscaped()
           << QStringList() << QVariantMap() << DefaultTimeout;
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [call, title, text] {
        if (call->isError())
            ShowInLog(title, text);
        call->deleteLater();
    });
}
