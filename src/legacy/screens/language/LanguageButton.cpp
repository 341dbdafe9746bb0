/*
 * Applies a language choice to the toolkit, the game database and the running game. On start, a
 * LanguageButton connects its button and applies the detected locale. Later a LanguageSwitcher
 * finds the visible LanguageButton and calls its SetLocale, which also closes the panel.
 */
#include "legacy/screens/language/LanguageButton.h"

#include "engine/nodes/Button.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "game/round/MainController.h"
#include "legacy/database/store/GameDatabase.h"

namespace {

LanguageButton& ActiveLanguageButton()
{
    for (LanguageButton* button : FindDescendants<LanguageButton>(Stage::Instance()->Window().contentItem())) {
        if (button->IsActive() && button->isVisible())
            return *button;
    }
    throw std::runtime_error("A language panel needs a LanguageButton in its scene.");
}

} // namespace

void ClickHandler::Start()
{
    button = Attached<Button>();
    if (!button)
        throw std::runtime_error(std::string("Place the ") + metaObject()->className() + " in a Button.");
    connect(button, &Button::clicked, this, &ClickHandler::OnClick);
}

QString LanguageButton::ToLegacyDatabaseLocale(const QString& locale)
{
    // "uk-UA" gives "uk" and so "ru", while "fr" falls through to "en".
    const QString language = locale.section('-', 0, 0);
    if (language == "de")
        return "de";
    return language == "ru" || language == "uk" || language == "be" ? "ru" : "en";
}

void LanguageButton::DetectLanguage()
{
    // A detected locale is not saved, so only a choice from the panel writes the preference.
    SetLocale(LocalizationManager::Instance()->GetLocale(), false);
}

void LanguageButton::SetLocale(const QString& locale, bool savePrefs)
{
    LocalizationManager::Instance()->SetLocale(locale);
    // Read back from the manager, so that the database and the preference follow the locale it
    // holds, not the argument.
    const QString chosen = LocalizationManager::Instance()->CurrentLocale();
    GameDatabase::Get().SetCurrentLocale(ToLegacyDatabaseLocale(chosen));
    if (savePrefs)
        Preferences::Instance()->SetString(PrefsKey, chosen);
    // The reload comes after both locales have been set, and is skipped without a MainController.
    if (MainController* game = MainController::Instance())
        game->LoadGameData();
    ClosePanel();
}

void LanguageButton::Start()
{
    ClickHandler::Start();
    DetectLanguage();
}

void LanguageSwitcher::OnClick()
{
    ActiveLanguageButton().SetLocale(Local, true);
}

void LanguagePanelCloseButton::OnClick()
{
    ActiveLanguageButton().ClosePanel();
}
