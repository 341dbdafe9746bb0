// The provider that hands analytics, crash reports, push permission and remote configuration to Firebase. Events wait
// in a short queue until the SDK is usable; if it turns out not to be, they are dropped and the game runs on.
#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/firebase/RemoteConfigDefaults.h"

#include <deque>

class FirebaseManager : public SceneComponent,
                        public PersistentSingleton<FirebaseManager>,
                        public IAnalyticsProvider,
                        public ICrashReportingProvider,
                        public IPushProvider {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr size_t MaxPendingAnalyticsEvents = 32;
    static constexpr auto CrashlyticsSmokeIntentExtra = "tavik_firebase_crashlytics_smoke";
    static constexpr auto AndroidPostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

    void Initialize() override;
    void LogEvent(const QString& eventName, const EventData& eventData) override;
    void LogUTMCampaign(const QString& source, const QString& medium, const QString& campaign) override;

    void RecordNonFatal(const std::exception& exception, const QString& context) override;
    void SetCustomKey(const QString& key, const QString& value) override;

    bool IsPushAvailable() const override { return pushAvailable; }
    bool IsPushPermissionGranted() const override { return HasPushPermission(); }
    void RequestPushPermission() override;
    static QString GetPushPermissionStatus();
    static bool HasPushPermission();

    // The default until the server's values are active. A value that is no T reads as T's zero.
    template <class T>
    T GetRemoteConfigValue(const QString& key) const
    {
        const auto current = remoteConfigValues.find(key);
        if (current == remoteConfigValues.end())
            return RemoteConfigDefaults::TryGetValue<T>(key).value_or(T{});
        return ConvertConfigValue<T>(current->second).value_or(T{});
    }

private:
    enum class State { Starting, Ready, Unavailable };

    struct PendingAnalyticsEvent {
        QString Name;
        EventData Data;
    };

    // Runs a call of the SDK. An error becomes a warning that begins with `failure`, and the answer false.
    static bool Attempt(const QString& failure, const std::function<void()>& call);

    Task<> AwaitDependencies(Pending<QString> check);
    void BecomeReady();
    void BecomeUnavailable(const QString& reason);
    static void Send(const QString& eventName, const EventData& eventData);
    void ConfigureCrashReporting();
    static void RunCrashReportingSmokeTest();

    // In FirebaseMessaging.cpp.
    void ConfigureMessaging();

    // In FirebaseRemoteConfig.cpp.
    void ApplyRemoteConfigDefaults() { remoteConfigValues = RemoteConfigDefaults::Values(); }
    void ConfigureRemoteConfig();
    Task<> FetchRemoteConfig(Pending<Firebase::Outcome> settingDefaults);
    Task<> FetchComplete(Firebase::Outcome fetch);
    void ApplyRemoteConfig();

    State _state = State::Starting;
    bool pushAvailable = false;
    Firebase::ConfigValues remoteConfigValues;
    std::deque<PendingAnalyticsEvent> pendingAnalyticsEvents;
};
