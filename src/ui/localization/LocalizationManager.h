// The one source of translated text. It chooses and saves the current locale, builds that locale's texts and announces
// each rebuild on the bus.
#pragma once

#include "engine/Singleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"
#include "foundation/content/StringTable.h"
#include "ui/localization/Censorship.h"
#include "ui/localization/locales/LanguagePicker.h"
#include "ui/localization/locales/LocaleTable.h"

class LocalizationManager : public SceneComponent, public PersistentSingleton<LocalizationManager> {
    Q_OBJECT
    QML_ELEMENT
    // The name of the settings asset.
    Q_PROPERTY(QString supportedLocales MEMBER supportedLocales)
    Q_PROPERTY(bool rightToLeft READ IsCurrentLocaleRightToLeft NOTIFY currentLocaleChanged)

public:
    static constexpr auto NoLocalizationText = "NO_LOCALIZATION";
    static constexpr auto DefaultLocale = LocaleTable::DefaultLocale;
    static constexpr auto SettingsKeyLanguage = "PreferredLocale";
    static constexpr auto LegacySettingsKeyLanguage = "langIndex";
    static constexpr auto LocaleChangedEvent = "LocaleChanged";

    // The string tables by locale. The rules, if there are any, are read again at every rebuild.
    void Init(QHash<QString, StringTable> items, const std::vector<Censorship>* censorships);

    // NoLocalizationText for a key that the current locale lacks.
    QString GetTranslatedText(const QString& identifier) const;
    // These write the text with the direction of the locale. An absent node is skipped.
    void ApplyText(TextNode* node, const QString& text) const { ApplyText(node, text, ActiveLocale()); }
    static void ApplyText(TextNode* node, const QString& text, const QString& locale);
    static void ApplyText(PlainTextNode* node, const QString& text);
    static QString UnescapeUnicode(const QString& str) { return Censor::UnescapeUnicode(str); }

    // Empty before the first choice.
    const QString& CurrentLocale() const { return _currentLocale; }
    bool IsCurrentLocaleRightToLeft() const { return IsRightToLeftLocale(ActiveLocale()); }
    static bool IsRightToLeftLocale(const QString& locale) { return LocaleTable::IsRightToLeft(locale); }
    // The saved choice, else the one saved by older versions, else the device's language, else English.
    QString GetLocale() const;
    QString GetLanguage() const { return GetLocale(); }
    // A locale that is not offered gives English.
    void SetLocale(const QString& locale);
    void SetLocaleInfo(const LocaleInfo& info) { SetLocale(info.Code); }

    static const std::vector<LocaleInfo>& GetAllLocaleInfos() { return LocaleTable::Rows(); }
    const std::vector<LocaleInfo>& GetSupportedLocaleInfos() const { return _supported.Rows(); }
    const std::vector<LocaleInfo>& GetSupportedRuntimeLocaleInfos() const { return _supported.Rows(); }
    LocaleInfo GetLocaleInfo(const QString& locale) const { return _supported.GetLocaleInfo(locale); }
    LocaleInfo GetCurrentLocaleInfo() const { return GetLocaleInfo(_currentLocale); }
    std::optional<Sprite> GetFlagSprite(const QString& localeCode) const;
    std::optional<Sprite> GetCurrentFlagSprite() const { return GetFlagSprite(_currentLocale); }

    std::vector<LanguagePickerOption> GetLanguagePickerOptions() const { return Picker().Options(); }
    LanguagePickerOption GetCurrentLanguagePickerOption() const { return Picker().CurrentOption(); }
    void SetLanguagePickerOption(const LanguagePickerOption& option);
    void SwitchNextLanguage();

signals:
    void currentLocaleChanged();

private:
    void componentComplete() override;
    void Start() override { SetLocale(GetLocale()); }

    QString ActiveLocale() const { return _currentLocale.isEmpty() ? DefaultLocale : _currentLocale; }
    LanguagePicker Picker() const { return {_supported, ActiveLocale()}; }
    void StoreLocale(const QString& locale);
    std::optional<QString> ResolveLoadedLocale(const QString& locale) const;
    void RefreshLocalization();

    QString supportedLocales = "SupportedLocales";
    SupportedLocales _supported;
    QString _currentLocale;
    QHash<QString, StringTable> _localizationItems;
    StringTable _localization;
    const std::vector<Censorship>* _censorshipItems = nullptr;
};
