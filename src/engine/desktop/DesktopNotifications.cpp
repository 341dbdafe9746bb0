/*
 * Each scheduled notification is a coroutine that waits for its due time and then calls Show. Show
 * sends it over the session bus, or logs it if there is no bus or the call fails. Until Initialize
 * has run, no bus is assumed and notifications go to the log.
 */
#include "engine/desktop/DesktopNotifications.h"

#include "engine/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Waits.h"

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
    // The due time is fixed here: a delay of 2.5 seconds becomes 2500 ms from now.
    _scheduled.Start(ShowAt(Clock::Instance()->Now().addMSecs(qRound64(delaySeconds * 1000)), title, text));
}

// By the date rather than by frames, which stand still while the computer sleeps.
Task<> DesktopNotifications::ShowAt(QDateTime due, QString title, QString text)
{
    // The parameters are values because references would dangle once Schedule has returned. A
    // delay of 0 or less skips the loop.
    while (Clock::Instance()->Now() < due)
        co_await NextFrame();
    Show(title, text);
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
    // As a child of this object, the watcher is deleted with it if no reply comes.
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [call, title, text] {
        if (call->isError())
            ShowInLog(title, text);
        // Not a plain delete, since the watcher is still emitting the signal.
        call->deleteLater();
    });
}
