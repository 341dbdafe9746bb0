/*
 * Keeps the string tables by locale and a working copy for the current one, from which
 * GetTranslatedText answers. componentComplete loads the offered locales first, because every
 * choice of locale is resolved against them. Init brings the tables and SetLocale a choice, in
 * either order, as both end in RefreshLocalization. That settles on a locale that has a table,
 * saves it, rebuilds the copy and announces it; without tables it leaves the copy empty and
 * announces nothing.
 */
#include "ui/localization/LocalizationManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/events/EventBus.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "foundation/config/AppConfigManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsNames.h"

// Takes over the tables but keeps only a pointer to the rules, which must stay alive for as long
// as rebuilds can happen. Null means that there are no rules.
void LocalizationManager::Init(QHash<QString, StringTable> items, const std::vector<Censorship>* censorships)
{
    _localizationItems = std::move(items);
    _censorshipItems = censorships;
    RefreshLocalization();
}

QString LocalizationManager::GetTranslatedText(const QString& identifier) const
{
    const auto text = _localization.find(identifier);
    return text == _localization.end() ? NoLocalizationText : *text;
}

void LocalizationManager::ApplyText(TextNode* node, const QString& text, const QString& locale)
{
    if (!node)
        return;
    node->SetRightToLeft(IsRightToLeftLocale(locale));
    node->SetText(text);
}

void LocalizationManager::ApplyText(PlainTextNode* node, const QString& text)
{
    if (node)
        node->SetText(text);
}

QString LocalizationManager::GetLocale() const
{
    Preferences* preferences = Preferences::Instance();
    // A saved code that no longer resolves to an offered locale falls through to the next source.
    if (const auto saved = _supported.ResolveSupportedLocale(preferences->GetString(SettingsKeyLanguage)))
        return *saved;
    if (const auto legacy = _supported.ResolveSupportedLocale(preferences->GetString(LegacySettingsKeyLanguage))) {
        // Carries the old setting over to the new key, so that the next call already succeeds at
        // the first step. This makes the method write to the preferences although it is const.
        preferences->SetString(SettingsKeyLanguage, *legacy);
        return *legacy;
    }
    return _supported.ResolveDeviceLocales().value(0, DefaultLocale);
}

void LocalizationManager::SetLocale(const QString& locale)
{
    StoreLocale(_supported.ResolveSupportedLocale(locale).value_or(DefaultLocale));
    // May settle on another locale when the chosen one has no table, so the log and the analytics
    // below report _currentLocale and not the argument.
    RefreshLocalization();
    Log::Info("SetLocale: " + _currentLocale);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent(AnalyticsEvents::LocaleSelected, {{AnalyticsParams::Locale, _currentLocale}});
}

std::optional<Sprite> LocalizationManager::GetFlagSprite(const QString& localeCode) const
{
    std::optional<Sprite> flag;
    // A row without an image name uses its code: "de" would give Textures/Flags/flag_de.
    if (const LocaleInfo row = GetLocaleInfo(localeCode); row.IsValid())
        flag = Resources::Instance()->LoadSprite("Textures/Flags/"
                                                 + (row.ImageName.isEmpty() ? "flag_" + row.Code : row.ImageName));
    if (!flag)
        Log::Warning("Flag sprite not found for locale: " + localeCode);
    return flag;
}

void LocalizationManager::SetLanguagePickerOption(const LanguagePickerOption& option)
{
    // An option without a group is ignored. The locale is worked out from the group at this
    // moment; RuntimeLocale of the option is not read.
    if (!option.PickerGroup.isEmpty())
        SetLocale(Picker().ResolveRuntimeLocaleForPickerGroup(option.PickerGroup));
}

void LocalizationManager::SwitchNextLanguage()
{
    if (const std::optional<LanguagePickerOption> next = Picker().NextOption())
        SetLanguagePickerOption(*next);
}

// Before anything wakes, since other managers ask for the locale as they do.
void LocalizationManager::componentComplete()
{
    SceneComponent::componentComplete();
    Guarded([this] {
        _supported = Resources::Instance()->Load<SupportedLocales>(supportedLocales).value_or(SupportedLocales());
    });
}

void LocalizationManager::StoreLocale(const QString& locale)
{
    // Saved even when nothing changed, whereas the signal below goes out only if the old value,
    // which std::exchange returns, differs from the new one.
    Preferences::Instance()->SetString(SettingsKeyLanguage, locale);
    if (std::exchange(_currentLocale, locale) != locale)
        emit currentLocaleChanged();
}

std::optional<QString> LocalizationManager::ResolveLoadedLocale(const QString& locale) const
{
    if (_localizationItems.isEmpty())
        return std::nullopt;
    const std::optional<QString> resolved = _supported.ResolveSupportedLocale(locale);
    // Being offered is not enough, since the loaded tables may lack the locale.
    if (resolved && _localizationItems.contains(*resolved))
        return resolved;
    // Without English the smallest code is taken, because the keys of a hash have no fixed order:
    // tables for fr and de give de. The check for empty tables above is what makes the minimum
    // valid.
    return _localizationItems.contains(DefaultLocale) ? DefaultLocale : std::ranges::min(_localizationItems.keys());
}

void LocalizationManager::RefreshLocalization()
{
    // Comes before the early return, so that without tables no text of an earlier locale remains.
    _localization.clear();
    // Content that is ready before the first frame must not save English over the player's choice.
    const std::optional<QString> loaded = ResolveLoadedLocale(_currentLocale.isEmpty() ? GetLocale() : _currentLocale);
    if (!loaded)
        return;
    StoreLocale(*loaded);

    const bool censorshipEnabled = AppConfigManager::IsEnabled(&AppConfig::censorship);
    Log::Info(Format("RefreshLocalization: censorshipEnabled: {0}", censorshipEnabled));
    // Works on a copy, so the loaded tables keep their uncensored texts and the next rebuild
    // starts from those.
    _localization = _localizationItems.value(*loaded);
    if (censorshipEnabled && _censorshipItems) {
        Censor censor(*_censorshipItems, *loaded);
        for (QString& text : _localization)
            text = censor.Apply(text);
    }
    Log::Info(Format("LocalizationManager: RefreshLocalization: _localization:{0}", _localization.size()));
    // Goes out once the texts are complete, because listeners answer it by asking for them.
    EventBus::Trigger(LocaleChangedEvent);
}
