// The push side of FirebaseManager: the notification permission, and the messages that arrive.
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/device/Android.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/firebase/FirebaseManager.h"

namespace {

// Android 13, API level 33, made posting notifications a runtime permission. Level 32 therefore
// still reads as not_required, and 33 is the first to be asked.
constexpr int LastSdkVersionWithoutPermission = 32;

constexpr auto Granted = "granted";
constexpr auto Denied = "denied";
constexpr auto NotRequired = "not_required";

void LogPermissionStatus(const QString& status)
{
    AnalyticsManager::Instance()->LogEvent(AnalyticsEvents::PushPermissionStatus,
                                           {{AnalyticsParams::PermissionStatus, status}});
}

// Makes the callback for one possible answer. The status is captured by value because the callback
// runs after this function has returned, and an answer about another permission is ignored.
Android::PermissionCallbacks::Callback LoggingAnswer(const QString& status)
{
    return [status](const QString& permission) {
        if (permission == FirebaseManager::AndroidPostNotificationsPermission)
            LogPermissionStatus(status);
    };
}

void OnTokenReceived(const QString& token)
{
    // Logs only whether there is a token, not its text.
    AnalyticsManager::Instance()->LogEvent(AnalyticsEvents::PushTokenStatus,
                                           {{AnalyticsParams::TokenStatus, token.isEmpty() ? "empty" : "available"}});
}

void OnMessageReceived(const Firebase::Message& message)
{
    Log::Info("FirebaseManager: Received a new message");
    // A message without a notification part is counted as "data".
    AnalyticsManager::Instance()->LogEvent(
        AnalyticsEvents::NotificationOpen,
        {{AnalyticsParams::NotificationState, message.notification ? "notification" : "data"}});

    const auto [title, body] = message.notification.value_or(Firebase::Notification());
    Log::Info(Format("FirebaseManager: ShowNotification requested. HasTitle: {0}, HasBody: {1}",
                     !title.value_or("No Title").isEmpty(), !body.value_or("No Body").isEmpty()));
}

} // namespace

void FirebaseManager::RequestPushPermission()
{
    const QString status = pushAvailable ? GetPushPermissionStatus() : "unavailable";
    // Only "denied" leads to a request, and it includes a player who was never asked, since
    // HasPermission answers just yes or no. Any other status, such as granted, not_required or
    // unavailable, is logged as it is and ends the call.
    if (status != Denied) {
        LogPermissionStatus(status);
        return;
    }
    // A request is logged in two steps: "requested" now, and the player's answer from whichever
    // callback runs later.
    LogPermissionStatus("requested");
    Android::Instance()->RequestPermission(
        AndroidPostNotificationsPermission,
        {LoggingAnswer(Granted), LoggingAnswer(Denied), LoggingAnswer("denied_permanently")});
}

QString FirebaseManager::GetPushPermissionStatus()
{
    const Android* android = Android::Instance();
    if (!android->IsAndroid())
        return "unsupported";

    // Zero stands if the lookup throws. As 0 is not above 32, the status is then not_required and
    // the permission counts as held.
    int sdkVersion = 0;
    Attempt("Android SDK version lookup failed", [&] { sdkVersion = android->SdkVersion(); });
    if (sdkVersion <= LastSdkVersionWithoutPermission)
        return NotRequired;
    return android->HasPermission(AndroidPostNotificationsPermission) ? Granted : Denied;
}

bool FirebaseManager::HasPushPermission()
{
    const QString status = GetPushPermissionStatus();
    // No permission needed counts as permission held, whereas "unsupported", the status off
    // Android, counts as none.
    return status == Granted || status == NotRequired;
}

void FirebaseManager::ConfigureMessaging()
{
    // Becomes true only if both the subscription and the first status log go through. Until then
    // RequestPushPermission logs "unavailable" and asks nothing.
    pushAvailable = Attempt("Messaging configuration failed", [] {
        Firebase::Instance()->SubscribeToMessaging({OnTokenReceived, OnMessageReceived});
        LogPermissionStatus(GetPushPermissionStatus());
    });
}
