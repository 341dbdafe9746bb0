/*
 * Builds the promotion list once, in the constructor, from two bundled resources: the apps and one
 * store's links. Fill filters, sorts and removes duplicates, then Offer admits the apps whose link
 * and icon pass its checks. If loading fails, the list stays empty and Enabled() returns false.
 * Texts are read later, one locale at a time, and cached.
 */
#include "services/engagement/promotion/LocalOurAppsCatalog.h"

#include "engine/Log.h"
#include "engine/storage/Resources.h"
#include "ui/localization/LocalizationManager.h"

#include <QSet>
#include <QUrl>

// Stays outside the unnamed namespace below so that the JSON library can find it by
// argument-dependent lookup; the same goes for the StoreData overload.
static void from_json(const Json& json, LocalOurAppsCatalog::CatalogData& catalog)
{
    ReadMember(json, "enabled", catalog.enabled);
    ReadMember(json, "apps", catalog.apps);
}

static void from_json(const Json& json, LocalOurAppsCatalog::StoreData& store)
{
    ReadMember(json, "store", store.store);
    ReadMember(json, "links", store.links);
}

namespace {

// An invalid table counts as empty.
QHash<QString, QString> ReadStringTable(const QString& locale)
try {
    const Json texts = Resources::Instance()->Load<Json>("content/localizations_" + locale).value_or(Json::object());
    QHash<QString, QString> table;
    // get_ref throws when the root isn't an object, and the handler turns that into an empty
    // table. Entries that aren't strings are skipped one by one.
    for (const auto& [key, text] : texts.get_ref<const Json::object_t&>()) {
        if (text.is_string())
            table[QString::fromStdString(key)] = text.get<QString>();
    }
    return table;
} catch (const std::exception&) {
    return {};
}

} // namespace

void LocalOurAppsCatalog::Register()
{
    // Keeping an existing instance avoids loading its resources and icons again.
    if (!std::dynamic_pointer_cast<LocalOurAppsCatalog>(OurAppsCatalog::Current()))
        OurAppsCatalog::SetCurrent(std::make_shared<LocalOurAppsCatalog>(CurrentStore()));
}

bool LocalOurAppsCatalog::IsSafeStoreUrl(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isValid() && parsed.scheme() == "https" && !parsed.host().isEmpty() && parsed.userInfo().isEmpty();
}

LocalOurAppsCatalog::LocalOurAppsCatalog(const QString& store)
{
    try {
        const auto catalog = Resources::Instance()->Load<CatalogData>("content/promo_apps");
        const auto links = Resources::Instance()->Load<StoreData>("content/promo_" + store);
        // The links file must name the store that was asked for, so links meant for another store
        // are not used.
        if (catalog && catalog->enabled && links && links->store == store)
            Fill(*catalog, *links);
    } catch (const std::exception&) {
        Log::Warning("Invalid bundled promotion catalog; promotions are hidden.");
    }
}

QString LocalOurAppsCatalog::GetText(const QString& key) const
{
    if (key.isEmpty())
        return {};
    // The language is read on each call, so a language switch takes effect at the next one. An
    // empty translation counts as missing and falls back to English.
    const QString text = GetBundledText(LocalizationManager::Instance()->GetLanguage(), key);
    return text.isEmpty() ? GetBundledText("en", key) : text;
}

void LocalOurAppsCatalog::Fill(const CatalogData& catalog, const StoreData& store)
{
    std::vector<OurApp> candidates;
    for (const std::optional<OurApp>& app : catalog.apps) {
        if (app && app->active && app->enabled && !app->name.isEmpty())
            candidates.push_back(*app);
    }
    // Stable, so apps of equal order keep their sequence in the file.
    std::ranges::stable_sort(candidates, {}, &OurApp::order);

    QSet<QString> takenNames;
    for (const OurApp& app : candidates) {
        const auto link = store.links.find(app.name.toStdString());
        if (!takenNames.contains(app.name) && link != store.links.end() && link->second)
            Offer(app, *link->second);
        // The name is taken even if the app was not offered. With two entries named "A" of orders
        // 1 and 5, only the first is considered, even when its icon is missing.
        takenNames.insert(app.name);
    }
}

void LocalOurAppsCatalog::Offer(const OurApp& app, const QString& link)
{
    if (!IsSafeStoreUrl(link) || app.icon.isEmpty())
        return;
    const std::optional<Sprite> icon = Resources::Instance()->LoadSprite(app.icon);
    if (!icon) {
        Log::Warning("Missing bundled promotion icon: " + app.name);
        return;
    }
    // The three containers are filled together, after all checks, so each listed app has its icon
    // and link. Both tables are keyed by name, which relies on Fill passing a name at most once.
    _icons[app.name] = icon;
    _urls[app.name] = link;
    _apps.push_back(app);
}

QString LocalOurAppsCatalog::GetBundledText(const QString& locale, const QString& key) const
{
    // An empty table is cached too, so a missing or invalid file is not read again for each key.
    if (!_translations.contains(locale))
        _translations[locale] = ReadStringTable(locale);
    return _translations[locale].value(key);
}
