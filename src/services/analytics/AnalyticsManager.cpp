/*
 * Passes events, errors, crash keys and campaign links to the providers that implement the
 * matching interface. Awake settles the list of providers and initializes them before the first
 * event goes out. Events, including those made from errors, links and pauses, take one path
 * through LogEvent, which normalizes the names, adds the context and then calls the providers.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "foundation/config/AppConfigManager.h"
#include "foundation/util/URLParameterParser.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/analytics/AnalyticsTaxonomy.h"
#include "services/firebase/FirebaseManager.h"
#include "ui/localization/LocalizationManager.h"

namespace {

// Calls each provider that is an Interface. `failure` words the warning, with {0} for the provider's type.
template <class Interface, class Call>
void ForEach(const QList<QObject*>& providers, const QString& failure, Call call)
{
    for (QObject* component : providers) {
        // The try sits inside the loop, so one provider that throws does not keep the call from
        // those after it.
        try {
            // Chosen by runtime type: an object with several interfaces is found for each of them,
            // and one without this interface is passed over silently.
            if (auto* provider = dynamic_cast<Interface*>(component))
                call(*provider);
        } catch (const std::exception& error) {
            Log::Warning("AnalyticsManager: " + Format(failure, component->metaObject()->className()) + ": "
                         + error.what());
        }
    }
}

void SetCommonContext(EventData& parameters)
{
    parameters.Set(AnalyticsParams::AppVersion, Application::Version());
    parameters.Set(AnalyticsParams::Platform, Device::Instance()->PlatformName());
    // Locale and content version are left out, not sent empty, while their manager or the
    // configuration is not there.
    if (const LocalizationManager* localization = LocalizationManager::Instance())
        parameters.Set(AnalyticsParams::Locale, localization->GetLocale());
    if (const AppConfigManager* configs = AppConfigManager::Instance(); configs && configs->Config())
        parameters.Set(AnalyticsParams::ContentVersion, configs->Config()->latestContentVersion);
}

void SetExperimentContext(EventData& parameters)
{
    const FirebaseManager* firebase = FirebaseManager::Instance();
    if (!firebase)
        return;
    for (const auto& [parameter, key] : {std::pair(AnalyticsParams::ExperimentId, RemoteConfigKeys::ExperimentId),
                                         {AnalyticsParams::ExperimentVariant, RemoteConfigKeys::ExperimentVariant}}) {
        // An empty value means that no experiment is set, so the parameter is omitted.
        if (const auto value = firebase->GetRemoteConfigValue<QString>(key); !value.isEmpty())
            parameters.Set(parameter, value);
    }
}

} // namespace

void AnalyticsManager::LogEvent(const QString& eventName, const EventData& eventData)
{
    const QString name = AnalyticsTaxonomy::NormalizeEventName(eventName);
    EventData parameters = AnalyticsTaxonomy::NormalizeParameters(eventData);
    // Added after normalizing, so the context wins over a parameter of the same name: a caller's
    // "Locale" has become "locale" by now and gets the app's value.
    SetCommonContext(parameters);
    SetExperimentContext(parameters);
    AnalyticsTaxonomy::ValidateForDevelopment(name, parameters);
    if (debugLogEvents || Application::Instance()->IsDevelopmentBuild())
        Log::Info("AnalyticsManager: LogEvent " + name);

    // Only {0} is left for ForEach to fill, so a failure at the start of the app reads "Provider
    // event failed for FirebaseManager/app_start".
    ForEach<IAnalyticsProvider>(providers, "Provider event failed for {0}/" + name,
                                [&](auto& provider) { provider.LogEvent(name, parameters); });
    // Sent with the normalized name once the providers have been called, even if some of them
    // failed.
    emit eventLogged(name);
}

void AnalyticsManager::RecordNonFatal(const std::exception& exception, const QString& context)
{
    // typeid on the reference gives the type actually thrown, not std::exception, as long as the
    // caller has caught it by reference.
    EventData details{{AnalyticsParams::ErrorCode, TypeName(typeid(exception))},
                      {AnalyticsParams::ErrorMessage, exception.what()}};
    if (!context.isEmpty())
        details.Set(AnalyticsParams::Source, context);
    // An error goes out twice: as an event to the analytics providers and as the exception itself
    // to the crash reporters. An object that is both gets both.
    LogEvent(AnalyticsEvents::DiagnosticError, details);
    ForEach<ICrashReportingProvider>(providers, "Crash provider failed for {0}",
                                     [&](auto& provider) { provider.RecordNonFatal(exception, context); });
}

void AnalyticsManager::SetCrashKey(const QString& key, const QString& value)
{
    ForEach<ICrashReportingProvider>(providers, "Crash key provider failed for {0}",
                                     [&](auto& provider) { provider.SetCustomKey(key, value); });
}

void AnalyticsManager::OnDeepLinkActivated(const QString& url)
{
    Log::Info("Received deep link: " + url);
    if (url.isEmpty())
        return;
    // A link without a scheme counts as relative, so "promo?utm_source=mail" is refused with a
    // warning.
    if (const QUrl link(url); !link.isValid() || link.isRelative()) {
        Log::Warning("AnalyticsManager: Invalid deep link ignored: " + url);
        return;
    }

    const auto query = URLParameterParser::ParseQueryString(url);
    // Tells a missing key from an empty one: the first gives a parameter without a value, the
    // second an empty text. The call to LogUTMCampaign below passes an empty text for both.
    const auto valueOrNone = [&](const QString& key) {
        return query.contains(key) ? query.value(key) : EventData::Value();
    };
    LogEvent(AnalyticsEvents::CampaignDetails,
             {{AnalyticsParams::Source, valueOrNone("utm_source")},
              {AnalyticsParams::Medium, valueOrNone("utm_medium")},
              {AnalyticsParams::Campaign, valueOrNone("utm_campaign")}});
    ForEach<IAnalyticsProvider>(providers, "Campaign provider failed for {0}", [&](auto& provider) {
        provider.LogUTMCampaign(query.value("utm_source"), query.value("utm_medium"), query.value("utm_campaign"));
    });
}

void AnalyticsManager::Awake()
{
    // Null entries go first, so a list of nothing but nulls counts as empty and falls back to
    // Firebase.
    providers.removeAll(nullptr);
    if (providers.isEmpty() && FirebaseManager::Instance())
        providers.append(FirebaseManager::Instance());
    // A provider that throws here stays in the list and is still called for later events.
    ForEach<IAnalyticsProvider>(providers, "Provider initialization failed for {0}",
                                [](auto& provider) { provider.Initialize(); });

    connect(Application::Instance(), &Application::deepLinkActivated, this, &AnalyticsManager::OnDeepLinkActivated);
    connect(Application::Instance(), &Application::pausedChanged, this, [this](bool paused) {
        LogEvent(paused ? AnalyticsEvents::AppBackground : AnalyticsEvents::AppForeground);
    });
    // Comes last, since the providers must be initialized before they get an event.
    LogEvent(AnalyticsEvents::AppStart);
}
