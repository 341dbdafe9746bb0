/*
 * Holds the one current catalog and creates a LegacyCatalog when Current() finds none, which is
 * also what happens after Reset(). The legacy catalog stores nothing itself: each call reads the
 * configuration, content or translations anew.
 */
#include "services/engagement/promotion/OurAppsCatalog.h"

#include "engine/device/Application.h"
#include "foundation/config/AppConfigManager.h"
#include "services/engagement/ContentList.h"
#include "ui/localization/LocalizationManager.h"

bool OurAppsCatalog::LegacyCatalog::Enabled() const
{
    return AppConfigManager::IsEnabled(&AppConfig::ourApps);
}

std::vector<OurApp> OurAppsCatalog::LegacyCatalog::Apps() const
{
    if (!Enabled())
        return {};
    std::vector<OurApp> apps = ContentList<OurApp>("apps");
    // An app without a link would leave its button nothing to open.
    std::erase_if(apps, [](const OurApp& app) { return app.googleplayUrl.isEmpty(); });
    std::ranges::stable_sort(apps, {}, &OurApp::order);
    return apps;
}

QString OurAppsCatalog::LegacyCatalog::GetText(const QString& key) const
{
    return LocalizationManager::Instance()->GetTranslatedText(key);
}

std::shared_ptr<IOurAppsCatalog> OurAppsCatalog::Current()
{
    if (!Holder()._current)
        SetCurrent(std::make_shared<LegacyCatalog>());
    // Shared ownership lets a caller go on using its catalog after SetCurrent replaces it.
    return Holder()._current;
}

OurAppsCatalog& OurAppsCatalog::Holder()
{
    // The application owns it, so it ends with the run.
    return Instance() ? *Instance() : *new OurAppsCatalog(Application::Instance());
}
