// The settings asset that names the locales a build offers, and the way from any code to one of them.
#pragma once

#include "engine/Json.h"
#include "ui/localization/locales/LocaleInfo.h"

#include <QHash>

class SupportedLocales {
public:
    SupportedLocales() = default;
    explicit SupportedLocales(QStringList codes);

    const QStringList& Locales() const { return locales; }
    // The offered rows in table order. Logs an error when the asset names no locale.
    const std::vector<LocaleInfo>& Rows() const;

    // The offered code for the text itself or else for its language: "en" for "en-GB", "fa-IR" for "fa".
    std::optional<QString> ResolveSupportedLocale(const QString& text) const;
    // The offered codes that the device's languages resolve to, best first.
    QStringList ResolveDeviceLocales() const;
    // The row that the text resolves to, else its own row in the whole table, else one that is not valid.
    LocaleInfo GetLocaleInfo(const QString& text) const;

private:
    std::optional<QString> ResolveExactly(const QString& normalized) const;
    std::optional<QString> ResolveLegacyAlias(const QString& normalized) const;

    QStringList locales;
    QHash<QString, QString> _byNormalizedCode;
    std::vector<LocaleInfo> _rows;
};

void from_json(const Json& json, SupportedLocales& supported);
