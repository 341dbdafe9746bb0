/*
 * Fills a language row from a picker option and passes a tap on to the localization manager.
 */
#include "ui/localization/UILanguageButton.h"

#include "ui/localization/LocalizationManager.h"

void UILanguageButton::Init(const LanguagePickerOption& pickerOption, Action onClickCallback)
{
    _pickerOption = pickerOption;
    // Uses the direction of the row's own language, so a Persian name runs right to left on an
    // English screen.
    LocalizationManager::ApplyText(title, pickerOption.DisplayName, pickerOption.RuntimeLocale);
    _onClickCallback = std::move(onClickCallback);
    if (icon)
        icon->parentItem()->setVisible(false);
}

void UILanguageButton::OnButtonClick()
{
    LocalizationManager::Instance()->SetLanguagePickerOption(_pickerOption);
    if (_onClickCallback)
        _onClickCallback();
}
