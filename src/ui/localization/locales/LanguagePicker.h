// The rows of the language picker: one for each language, standing for the regional variant that suits the player.
#pragma once

#include "ui/localization/locales/SupportedLocales.h"

class LanguagePicker {
public:
    LanguagePicker(const SupportedLocales& supported, const QString& activeLocale);

    std::vector<LanguagePickerOption> Options() const;
    // English when the active locale has no row.
    LanguagePickerOption CurrentOption() const;
    // The row after the current one, or the first after the last. None when there are no rows.
    std::optional<LanguagePickerOption> NextOption() const;

    // The active locale if it is of that group, else one of the device's, else the group's main one.
    QString ResolveRuntimeLocaleForPickerGroup(const QString& group) const;

private:
    const SupportedLocales& _supported;
    LocaleInfo _activeRow;
    QString _activeGroup;
    QStringList _deviceLocales;
};
