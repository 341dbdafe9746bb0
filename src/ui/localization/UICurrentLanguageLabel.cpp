/*
 * Shows the current picker option, with the direction taken from the locale of that option.
 */
#include "ui/localization/UICurrentLanguageLabel.h"

#include "ui/localization/LocalizationManager.h"

void UICurrentLanguageLabel::Refresh()
{
    const LanguagePickerOption current = LocalizationManager::Instance()->GetCurrentLanguagePickerOption();
    LocalizationManager::ApplyText(languageTitle, current.DisplayName, current.RuntimeLocale);
}
