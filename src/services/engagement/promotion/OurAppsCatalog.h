// Where the list of our other apps comes from. One catalog is current at a time.
#pragma once

#include "engine/Singleton.h"
#include "engine/nodes/Sprite.h"
#include "services/engagement/SupportContent.h"

#include <QObject>

#include <memory>

class IOurAppsCatalog {
public:
    virtual ~IOurAppsCatalog() = default;

    virtual bool Enabled() const = 0;
    // Whether GetIcon has the icons; otherwise each app's `icon` is a URL to download.
    virtual bool UsesLocalAssets() const = 0;
    // In display order.
    virtual std::vector<OurApp> Apps() const = 0;
    // Empty for an app without a link.
    virtual QString GetUrl(const OurApp& app) const = 0;
    virtual QString GetText(const QString& key) const = 0;
    virtual std::optional<Sprite> GetIcon(const OurApp& app) const = 0;
};

class OurAppsCatalog : QObject, Singleton<OurAppsCatalog> {
public:
    // The catalog that the app configuration switches and the content resource "apps" fills.
    class LegacyCatalog : public IOurAppsCatalog {
    public:
        bool Enabled() const override;
        bool UsesLocalAssets() const override { return false; }
        std::vector<OurApp> Apps() const override;
        QString GetUrl(const OurApp& app) const override { return app.googleplayUrl; }
        QString GetText(const QString& key) const override;
        std::optional<Sprite> GetIcon(const OurApp&) const override { return std::nullopt; }
    };

    // A LegacyCatalog, unless another has been set.
    static std::shared_ptr<IOurAppsCatalog> Current();
    static void SetCurrent(std::shared_ptr<IOurAppsCatalog> catalog) { Holder()._current = std::move(catalog); }
    static void Reset() { SetCurrent(nullptr); }

private:
    friend Singleton;

    using QObject::QObject;
    static OurAppsCatalog& Holder();

    std::shared_ptr<IOurAppsCatalog> _current;
};
