/*
 * Passes the environment's config URL to the downloads on waking, and starts the game's content
 * and then the accounts when configuration is finished.
 */
#include "game/content/AppConfigManagerConfigurator.h"

#include "foundation/downloads/DownloadManager.h"
#include "foundation/settings/ToolsManager.h"
#include "game/content/DataManager.h"
#include "services/backend/AccountManager.h"

void AppConfigManagerConfigurator::OnAwake()
{
    DownloadManager::Instance()->SetConfigUrl(ToolsManager::Settings()->ConfigURL());
}

void AppConfigManagerConfigurator::OnFinish()
{
    DataManager::Instance()->Initialize();
    AccountManager::Instance()->Initialize();
}
