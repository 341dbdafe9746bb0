/*
 * Carries the Firebase connection from start-up to use and passes events, crash reports and custom
 * keys on to it. Initialize starts an asynchronous dependency check, whose result moves _state
 * from Starting to Ready or Unavailable. Events that arrive in Starting wait in
 * pendingAnalyticsEvents; BecomeReady configures the services and then sends them, while
 * BecomeUnavailable drops them. Event logging and the configuration steps run through Attempt, so
 * that an error there costs a warning and the game goes on.
 */
#include "services/firebase/FirebaseManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/device/Android.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/AnalyticsTaxonomy.h"

namespace {

constexpr auto LogPrefix = "FirebaseManager: ";

void LogInDevelopment(const QString& text)
{
    if (Application::Instance()->IsDevelopmentBuild())
        Log::Info(LogPrefix + text);
}

// Picks the form of a parameter by its type at compile time. An absent value goes out as the text
// "null", and an integral type, bool included, is widened to qint64, so true becomes 1. Other
// types pass unchanged.
template <class T>
Firebase::Parameter ToParameter(const QString& name, const T& value)
{
    if constexpr (std::is_same_v<T, std::monostate>)
        return {name, QString("null")};
    else if constexpr (std::is_integral_v<T>)
        return {name, qint64{value}};
    else
        return {name, value};
}

} // namespace

void FirebaseManager::Initialize()
{
    // Comes before anything that can fail, so GetRemoteConfigValue has its defaults even when
    // Firebase never becomes usable.
    ApplyRemoteConfigDefaults();
    // Catches a check that throws at the call itself; AwaitDependencies deals with errors that
    // surface while waiting.
    try {
        StartTask(AwaitDependencies(Firebase::Instance()->CheckAndFixDependencies()));
    } catch (const std::exception& error) {
        BecomeUnavailable(error.what());
    }
}

void FirebaseManager::LogEvent(const QString& eventName, const EventData& eventData)
{
    switch (_state) {
    case State::Ready:
        Send(eventName, eventData);
        break;
    case State::Starting:
        // A full queue gives up its oldest event: with 32 waiting, the 33rd pushes out the first,
        // and the latest 32 remain.
        if (pendingAnalyticsEvents.size() == MaxPendingAnalyticsEvents)
            pendingAnalyticsEvents.pop_front();
        pendingAnalyticsEvents.push_back({eventName, eventData});
        LogInDevelopment("Firebase is initializing, queued event " + eventName);
        break;
    case State::Unavailable:
        LogInDevelopment("Firebase is not available, event not logged");
        break;
    }
}

void FirebaseManager::LogUTMCampaign(const QString& source, const QString& medium, const QString& campaign)
{
    // Campaign details are not queued. Unlike an event, a campaign that arrives in Starting is
    // dropped with this warning.
    if (_state != State::Ready) {
        Log::Warning("FirebaseManager: Firebase is not available, campaign details not logged");
        return;
    }
    // The source is required; a medium or campaign without one is not sent.
    if (source.isEmpty())
        return;
    Attempt(Format("Error logging UTMCampaign with source: {0}, medium: {1}, campaign: {2}, Error", source, medium,
                   campaign),
            [&] {
                Firebase::Instance()->LogEvent(AnalyticsEvents::CampaignDetails,
                                               {{AnalyticsParams::Source, source},
                                                {AnalyticsParams::Medium, medium},
                                                {AnalyticsParams::Campaign, campaign}});
            });
}

void FirebaseManager::RecordNonFatal(const std::exception& exception, const QString& context)
{
    if (_state != State::Ready) {
        Log::Warning("FirebaseManager(no-op): non-fatal " + TypeName(typeid(exception)) + ": " + exception.what());
        return;
    }
    // The key is set before the error is recorded so that the report can carry it. An empty
    // context leaves the value of an earlier call in place.
    if (!context.isEmpty())
        SetCustomKey("nonfatal_context", context);
    Firebase::Instance()->RecordNonFatal(exception);
}

void FirebaseManager::SetCustomKey(const QString& key, const QString& value)
{
    // Starting is accepted here, while RecordNonFatal and LogUTMCampaign insist on Ready.
    if (!key.isEmpty() && _state != State::Unavailable)
        Firebase::Instance()->SetCustomKey(AnalyticsTaxonomy::NormalizeParameterName(key), value);
}

// The handler covers the whole body, but only for errors derived from std::exception; anything
// else thrown passes through to the caller.
bool FirebaseManager::Attempt(const QString& failure, const std::function<void()>& call)
try {
    call();
    return true;
} catch (const std::exception& error) {
    Log::Warning(LogPrefix + failure + ": " + error.what());
    return false;
}

Task<> FirebaseManager::AwaitDependencies(Pending<QString> check)
{
    // BecomeReady runs inside this try, so an error that escapes it turns a state already set to
    // Ready into Unavailable.
    try {
        const QString status = co_await check;
        if (status == Firebase::Available)
            BecomeReady();
        else
            BecomeUnavailable(Format("Could not resolve all Firebase dependencies: {0}. Firebase disabled.", status));
    } catch (const std::exception& error) {
        BecomeUnavailable(QString("Failed to initialize Firebase: ") + error.what());
    }
}

void FirebaseManager::BecomeReady()
{
    // Set before the configuration, so an event that reaches LogEvent during the steps below is
    // sent at once, ahead of the queued ones.
    _state = State::Ready;
    const bool isDevelopmentBuild = Application::Instance()->IsDevelopmentBuild();
    Firebase::Instance()->SetLogLevel(isDevelopmentBuild ? Firebase::LogLevel::Debug : Firebase::LogLevel::Warning);
    Firebase::Instance()->EnableAnalyticsCollection();
    ConfigureCrashReporting();
    ConfigureRemoteConfig();
    ConfigureMessaging();
    Log::Info("FirebaseManager: Initialized successfully");

    // The exchange empties the member before the first send, so the loop walks a deque of its own,
    // oldest event first. Send catches a failure of the SDK call for each event, and the rest
    // still go out.
    for (const PendingAnalyticsEvent& event : std::exchange(pendingAnalyticsEvents, {}))
        Send(event.Name, event.Data);
    if (isDevelopmentBuild)
        RunCrashReportingSmokeTest();
}

void FirebaseManager::BecomeUnavailable(const QString& reason)
{
    _state = State::Unavailable;
    // Needed when BecomeReady fails late, after ConfigureMessaging has already set this to true.
    pushAvailable = false;
    pendingAnalyticsEvents.clear();
    Log::Warning(LogPrefix + reason);
}

void FirebaseManager::Send(const QString& eventName, const EventData& eventData)
{
    std::vector<Firebase::Parameter> parameters;
    // Each entry holds a variant; visit hands its current value to the ToParameter of the matching
    // type.
    for (const EventData::Entry& entry : eventData)
        parameters.push_back(
            std::visit([&](const auto& value) { return ToParameter(entry.name, value); }, entry.value));
    Attempt("Error logging event " + eventName, [&] { Firebase::Instance()->LogEvent(eventName, parameters); });
}

void FirebaseManager::ConfigureCrashReporting()
{
    // The three steps share one Attempt: an error in the first skips the two keys, but BecomeReady
    // carries on with the other services.
    Attempt("Crashlytics configuration failed", [this] {
        Firebase::Instance()->ReportUncaughtErrorsAsFatal();
        SetCustomKey(AnalyticsParams::AppVersion, Application::Version());
        SetCustomKey(AnalyticsParams::Platform, Device::Instance()->PlatformName());
    });
}

void FirebaseManager::RunCrashReportingSmokeTest()
{
    // Stays false when the lookup throws, so a failed lookup ends the test quietly after its
    // warning.
    bool requested = false;
    Attempt(QString("Android intent extra lookup failed for ") + CrashlyticsSmokeIntentExtra,
            [&] { requested = Android::Instance()->LaunchIntentExtra(CrashlyticsSmokeIntentExtra); });
    if (!requested)
        return;
    // Goes through AnalyticsManager instead of calling RecordNonFatal here, so the test takes in
    // that route as well.
    AnalyticsManager::Instance()->RecordNonFatal(std::logic_error("Crashlytics non-fatal smoke test"),
                                                 "android_intent_smoke");
    Log::Info("FirebaseManager: Crashlytics non-fatal smoke test logged");
}
