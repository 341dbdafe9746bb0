/*
 * Fills the language screen from the options that the localization manager offers at the moment of
 * showing.
 */
#include "ui/localization/LanguageViewController.h"

#include "engine/scene/Stage.h"
#include "ui/localization/LocalizationManager.h"

void LanguageViewController::Show()
{
    ViewController::Show();
    Refresh();
}

void LanguageViewController::Refresh()
{
    Stage::Instance()->DestroyAll(_items);
    for (const LanguagePickerOption& option : LocalizationManager::Instance()->GetLanguagePickerOptions()) {
        auto* item = Stage::Instance()->Instantiate<UILanguageButton>(itemTemplate, content);
        // The button sets the language itself before it runs this callback, which only closes the
        // screen.
        item->Init(option, [this] { OnLanguageButtonClick(); });
        _items.append(item);
    }
}
