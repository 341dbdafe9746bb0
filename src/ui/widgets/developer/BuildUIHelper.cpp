/*
 * Composes the label once at start. If the build info cannot be loaded, the text ends in "0"
 * instead of "a" and the Android number.
 */
#include "ui/widgets/developer/BuildUIHelper.h"

#include "engine/Log.h"
#include "engine/device/Application.h"
#include "engine/storage/Resources.h"
#include "ui/widgets/developer/BuildInfo.h"

void BuildUIHelper::Start()
{
    std::optional<BuildInfo> info;
    Guarded([&] { info = Resources::Instance()->Load<BuildInfo>(BuildInfo::DefaultAssetFileName); });
    if (!info)
        Log::Warning("Build number is not found");
    label->SetText("ver " + Application::Version() + " - " + (info ? "a" + info->BuildNumberAndroid : "0"));
}
