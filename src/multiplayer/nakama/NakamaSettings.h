// Where the game server is. The values belong to the deployment: see assets/settings/NakamaSettings.json.
#pragma once

#include "engine/Json.h"

struct NakamaSettings {
    QString Scheme;
    QString Host;
    int Port = 0;
    // A secret: never shown or logged.
    QString ServerKey;
};

inline void from_json(const Json& json, NakamaSettings& settings)
{
    ReadMember(json, "scheme", settings.Scheme);
    ReadMember(json, "host", settings.Host);
    ReadMember(json, "port", settings.Port);
    ReadMember(json, "serverKey", settings.ServerKey);
}
