/*
 * Hands out the settings from a slot kept by Resources, so later calls skip loading; a failed load
 * leaves it empty and the next call tries again.
 */
#include "foundation/settings/ToolsManager.h"

#include "engine/Log.h"
#include "engine/storage/Resources.h"

const ToolsSettings* ToolsManager::Settings()
{
    std::optional<ToolsSettings>& settings = Resources::Instance()->Kept<ToolsSettings>();
    if (!settings) {
        Log::Info("Loading tools settings...");
        settings = Resources::Instance()->Load<ToolsSettings>("ToolsSettings");
    }
    if (!settings) {
        Log::Error("Failed to load ToolsSettings from Resources.");
        return nullptr;
    }
    return &*settings;
}
