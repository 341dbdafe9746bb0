// The settings asset in which the build writes its number.
#pragma once

#include "engine/Json.h"

struct BuildInfo {
    static constexpr auto DefaultAssetFileName = "BuildInfo";

    QString BuildNumberAndroid;
    QString BuildNumberIOS;
};

inline void from_json(const Json& json, BuildInfo& info)
{
    ReadMember(json, "BuildNumberAndroid", info.BuildNumberAndroid);
    ReadMember(json, "BuildNumberIOS", info.BuildNumberIOS);
}
