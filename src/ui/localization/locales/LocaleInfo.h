// A locale that the game knows, and a row of the language picker.
#pragma once

#include <QStringList>

struct LocaleInfo {
    LocaleInfo() = default;
    // An empty language is that of the code, an empty group the language, an empty display name the language's name.
    LocaleInfo(QString code, QString languageName, QString imageName, const QString& languageCode,
               const QString& pickerGroup, const QString& pickerDisplayName, bool showInPicker, int sortOrder,
               QStringList legacyAliases = {})
        : Code(std::move(code))
        , LanguageName(std::move(languageName))
        , ImageName(std::move(imageName))
        , LanguageCode(languageCode.isEmpty() ? GetBaseLocale(Code) : languageCode)
        , PickerGroup(pickerGroup.isEmpty() ? LanguageCode : pickerGroup)
        , PickerDisplayName(pickerDisplayName.isEmpty() ? LanguageName : pickerDisplayName)
        , ShowInPicker(showInPicker)
        , SortOrder(sortOrder)
        , LegacyAliases(std::move(legacyAliases))
    {
    }

    // "pt" for "pt-PT".
    static QString GetBaseLocale(const QString& locale) { return locale.left(locale.indexOf('-')); }

    bool IsValid() const { return !Code.isEmpty(); }

    QString Code;
    QString LanguageName;
    QString ImageName;
    QString LanguageCode;
    QString PickerGroup;
    QString PickerDisplayName;
    // Whether this is the one locale that stands for its group in the picker.
    bool ShowInPicker = false;
    int SortOrder = 0;
    // Older codes that mean this locale.
    QStringList LegacyAliases;
};

struct LanguagePickerOption {
    QString PickerGroup;
    QString DisplayName;
    // The locale that choosing the row sets.
    QString RuntimeLocale;
    int SortOrder = 0;
};
