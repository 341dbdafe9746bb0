/*
 * Matches a locale code in any spelling to one of the codes that the asset lists. The constructor
 * builds two lookups, a hash from normalized code to the asset's own spelling and the listed rows
 * of the table, and the const methods only read them. A resolution normalizes the text, looks it
 * up in the hash and then among the legacy aliases, and does both again for the base language if
 * that differs.
 */
#include "ui/localization/locales/SupportedLocales.h"

#include "engine/Log.h"
#include "engine/device/Device.h"
#include "ui/localization/locales/LocaleTable.h"

using LocaleTable::NormalizeLocaleCode;

namespace {

QStringList GetDeviceLocaleCandidates()
{
    const Device* device = Device::Instance();
    QStringList candidates{NormalizeLocaleCode(device->InterfaceCulture()), NormalizeLocaleCode(device->Culture()),
                           LocaleTable::CodeOfSystemLanguage(device->SystemLanguage()), LocaleTable::DefaultLocale};
    // The order is the preference, and removing duplicates keeps the first of each.
    candidates.removeDuplicates();
    return candidates;
}

} // namespace

SupportedLocales::SupportedLocales(QStringList codes)
    : locales(std::move(codes))
{
    for (const QString& code : locales) {
        // The first spelling wins: of "pt_br" and "PT-BR", which both normalize to "pt-BR", the
        // one listed earlier is returned.
        if (const QString normalized = NormalizeLocaleCode(code); !_byNormalizedCode.contains(normalized))
            _byNormalizedCode.insert(normalized, code);
    }
    std::ranges::copy_if(LocaleTable::Rows(), std::back_inserter(_rows),
                         [this](const LocaleInfo& row) { return locales.contains(row.Code); });
}

const std::vector<LocaleInfo>& SupportedLocales::Rows() const
{
    if (locales.isEmpty())
        Log::Error("SupportedLocales не задан или пуст.");
    return _rows;
}

std::optional<QString> SupportedLocales::ResolveSupportedLocale(const QString& text) const
{
    const QString normalized = NormalizeLocaleCode(text);
    if (normalized.isEmpty())
        return std::nullopt;
    const std::optional<QString> exact = ResolveExactly(normalized);
    const QString base = LocaleInfo::GetBaseLocale(normalized);
    // For "en-GB" without an exact match the base "en" is tried. For "en" the base is the text
    // itself, and a second lookup would only repeat the first.
    return exact || base == normalized ? exact : ResolveExactly(base);
}

QStringList SupportedLocales::ResolveDeviceLocales() const
{
    QStringList resolved;
    for (const QString& candidate : GetDeviceLocaleCandidates()) {
        if (const std::optional<QString> code = ResolveSupportedLocale(candidate))
            resolved.append(*code);
    }
    return resolved;
}

LocaleInfo SupportedLocales::GetLocaleInfo(const QString& text) const
{
    // A resolved code is in the asset's spelling, so it is normalized once more for the table.
    return LocaleTable::Find(NormalizeLocaleCode(ResolveSupportedLocale(text).value_or(text)));
}

std::optional<QString> SupportedLocales::ResolveExactly(const QString& normalized) const
{
    const auto listed = _byNormalizedCode.find(normalized);
    return listed == _byNormalizedCode.end() ? ResolveLegacyAlias(normalized) : *listed;
}

std::optional<QString> SupportedLocales::ResolveLegacyAlias(const QString& normalized) const
{
    // Only offered rows are searched, so an alias cannot lead to a locale that the asset leaves
    // out.
    for (const LocaleInfo& row : Rows()) {
        if (row.LegacyAliases.contains(normalized))
            return row.Code;
    }
    return std::nullopt;
}

void from_json(const Json& json, SupportedLocales& supported)
{
    std::vector<QString> codes;
    ReadMember(json, "locales", codes);
    // Assigning a new object rebuilds the hash and the rows along with the list.
    supported = SupportedLocales(QStringList(codes.begin(), codes.end()));
}
