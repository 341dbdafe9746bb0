// The built-in catalog: apps, links, icons and texts all ship with the game. An app that lacks a safe link or an icon
// is left out.
#pragma once

#include "services/engagement/promotion/OurAppsCatalog.h"

#include <QHash>

class LocalOurAppsCatalog : public IOurAppsCatalog {
public:
    struct CatalogData {
        bool enabled = false;
        std::vector<std::optional<OurApp>> apps;
    };

    struct StoreData {
        QString store;
        std::map<std::string, std::optional<QString>> links;
    };

    // Makes the built-in catalog the current one, unless it is already.
    static void Register();
    static QString CurrentStore() { return "googleplay"; }
    static bool IsSafeStoreUrl(const QString& url);

    explicit LocalOurAppsCatalog(const QString& store);

    bool Enabled() const override { return !_apps.empty(); }
    bool UsesLocalAssets() const override { return true; }
    std::vector<OurApp> Apps() const override { return _apps; }
    QString GetUrl(const OurApp& app) const override { return _urls.value(app.name); }
    // In the current locale, else in English, else empty.
    QString GetText(const QString& key) const override;
    std::optional<Sprite> GetIcon(const OurApp& app) const override { return _icons.value(app.name); }

private:
    void Fill(const CatalogData& catalog, const StoreData& store);
    void Offer(const OurApp& app, const QString& link);
    QString GetBundledText(const QString& locale, const QString& key) const;

    std::vector<OurApp> _apps;
    QHash<QString, QString> _urls;
    QHash<QString, std::optional<Sprite>> _icons;
    mutable QHash<QString, QHash<QString, QString>> _translations;
};
