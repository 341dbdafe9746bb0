// The app configuration: where the content lives, its version, and one section of switches for each feature.
#pragma once

#include "engine/Json.h"

#include <QStringList>

struct AppConfigSection {
    bool enabled = false;
};

using AppConfigNews = AppConfigSection;
using AppConfigVote = AppConfigSection;
using AppConfigOurApps = AppConfigSection;
using AppConfigAnalytics = AppConfigSection;
using AppConfigRatePopup = AppConfigSection;
using AppConfigEvents = AppConfigSection;
using AppConfigMultiplayer = AppConfigSection;
using AppConfigOnboarding = AppConfigSection;

struct AppConfigCensorship : AppConfigSection {
    bool showInSettings = false;
};

struct AppConfigGuestAccount : AppConfigSection {
    QStringList currencies;
};

struct AppConfig {
    QString contentUrl;
    int latestContentVersion = 0;
    QString latestVersionIos;
    QString latestVersionAndroid;

    std::optional<AppConfigNews> news;
    std::optional<AppConfigVote> vote;
    std::optional<AppConfigOurApps> ourApps;
    std::optional<AppConfigAnalytics> analytics;
    std::optional<AppConfigRatePopup> ratePopup;
    std::optional<AppConfigEvents> events;
    std::optional<AppConfigCensorship> censorship;
    std::optional<AppConfigGuestAccount> guestAccount;
    std::optional<AppConfigMultiplayer> multiplayer;
    std::optional<AppConfigOnboarding> onboarding;

    // Every member as it was read, also those that have no field above.
    Json DynamicProperties = Json::object();
};

// One element of the array in a configuration file.
struct AppConfigWrapper {
    int id = 0;
    std::optional<AppConfig> data;
};

void from_json(const Json& json, AppConfig& config);
void from_json(const Json& json, AppConfigWrapper& wrapper);

namespace AppConfigExtensions {

// The value at a path such as "news.enabled". Raises when there is none, or it is not a T.
template <class T>
T GetProperty(const AppConfig& config, const QString& path)
{
    const Json* value = &config.DynamicProperties;
    for (const QString& step : path.split('.'))
        value = &value->at(step.toStdString());
    return value->get<T>();
}

} // namespace AppConfigExtensions
