/*
 * Gives absent settings a starting value when the controller awakes, and names the saved game mode
 * for analytics.
 */
#include "game/round/GameSettings.h"

#include "engine/device/Application.h"

void GameSettings::LoadSettings()
{
    using namespace Constants::Settings;
    const std::pair<const char*, QString> defaults[] = {
        {Initialized, "1"},
        {Time, "5"},
        {AvailableLocationsCount, "5"},
        {PlayerCount, "3"},
        {SpyCount, "1"},
        {Hint, "0"},
        {GiveRoles, "1"},
        {PreferedLanguage, "1"},
        {SoundVolume, "1"},
        {Version, Application::Version()},
        {LastSavedMode, "0"},
    };
    for (const auto& [key, value] : defaults) {
        // Saved values are left alone, so a key added to the table gets its default on the next
        // load without disturbing the players' choices.
        if (!HasKey(key))
            SetStringSetting(key, value);
    }
}

QString GameSettings::GameModeName() const
{
    switch (CurrentGameMode()) {
    case GameMode::Default:
        return "Default";
    case GameMode::Halloween:
        return "Halloween";
    }
    // A saved number outside the enum is reported as its digits, such as "7".
    return QString::number(static_cast<int>(CurrentGameMode()));
}
