/*
 * Fills the configuration structs from JSON, from the outside in: reading a wrapper's "data" leads
 * to the AppConfig reader, and that leads to one reader for each kind of section.
 */
#include "foundation/config/AppConfig.h"

static void from_json(const Json& json, AppConfigSection& section)
{
    ReadMember(json, "enabled", section.enabled);
}

// Without its own overload this type would bind to the one for its base, and showInSettings would
// keep its default. The base reader is not called, so "enabled" is read here too.
static void from_json(const Json& json, AppConfigCensorship& section)
{
    ReadMember(json, "enabled", section.enabled);
    ReadMember(json, "showInSettings", section.showInSettings);
}

static void from_json(const Json& json, AppConfigGuestAccount& section)
{
    ReadMember(json, "currencies", section.currencies);
    ReadMember(json, "enabled", section.enabled);
}

void from_json(const Json& json, AppConfig& config)
{
    ReadMember(json, "contentUrl", config.contentUrl);
    ReadMember(json, "latestContentVersion", config.latestContentVersion);
    ReadMember(json, "latestVersionIos", config.latestVersionIos);
    ReadMember(json, "latestVersionAndroid", config.latestVersionAndroid);
    ReadMember(json, "news", config.news);
    ReadMember(json, "vote", config.vote);
    ReadMember(json, "ourApps", config.ourApps);
    ReadMember(json, "analytics", config.analytics);
    ReadMember(json, "ratePopup", config.ratePopup);
    ReadMember(json, "events", config.events);
    ReadMember(json, "censorship", config.censorship);
    ReadMember(json, "guestAccount", config.guestAccount);
    ReadMember(json, "multiplayer", config.multiplayer);
    ReadMember(json, "onboarding", config.onboarding);
    // Keeps the whole object, so GetProperty can also find paths that have no field.
    config.DynamicProperties = json;
}

void from_json(const Json& json, AppConfigWrapper& wrapper)
{
    ReadMember(json, "id", wrapper.id);
    ReadMember(json, "data", wrapper.data);
}
