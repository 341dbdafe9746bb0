// The remote configuration of FirebaseManager: fetched and activated once a run.
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/firebase/FirebaseManager.h"

using enum Firebase::Outcome;

namespace {

constexpr double AlwaysAskTheServer = 0;

void LogFetchStatus(const char* status)
{
    AnalyticsManager::Instance()->LogEvent(AnalyticsEvents::RemoteConfigFetch,
                                           {{AnalyticsParams::ConfigStatus, status}});
}

} // namespace

void FirebaseManager::ConfigureRemoteConfig()
{
    Attempt("Remote Config configuration failed", [this] {
        StartTask(FetchRemoteConfig(Firebase::Instance()->SetConfigDefaults(RemoteConfigDefaults::Values())));
    });
}

Task<> FirebaseManager::FetchRemoteConfig(Pending<Firebase::Outcome> settingDefaults)
{
    // Waits for the defaults to be settled before fetching, but does not look at the outcome: the
    // fetch follows even if it was not Completed.
    co_await settingDefaults;
    const Firebase::Outcome fetch = co_await Firebase::Instance()->FetchConfig(AlwaysAskTheServer);
    co_await FetchComplete(fetch);
}

// Logs one status for each handled ending: "cancelled" or "failed" for the fetch, "activated" or
// "activate_failed" after it. A completed fetch changes nothing for readers until the activation
// has succeeded too.
Task<> FirebaseManager::FetchComplete(Firebase::Outcome fetch)
{
    if (fetch == Cancelled || fetch == Faulted)
        LogFetchStatus(fetch == Cancelled ? "cancelled" : "failed");
    if (fetch != Completed)
        co_return;

    const Firebase::Outcome activation = co_await Firebase::Instance()->ActivateConfig();
    // Applied before the log call, so the new values are readable by the time "activated" is
    // reported.
    if (activation == Completed)
        ApplyRemoteConfig();
    LogFetchStatus(activation == Completed ? "activated" : "activate_failed");
}

void FirebaseManager::ApplyRemoteConfig()
{
    // Resets the map to the default table, whose keys then steer the loop. A server value whose
    // key has no default is therefore never read.
    ApplyRemoteConfigDefaults();
    for (auto& [key, value] : remoteConfigValues)
        value = Firebase::Instance()->GetConfigValue(key);
}
