/*
 * Edits a working copy of the game settings. LoadSettings fills the fields, Step and Switch change
 * one at a time, and UpdateUI brings them into range before showing them. The stored settings
 * change only in SaveSettings, which writes the fields as they stand.
 */
#include "game/screens/settings/SettingsPanel.h"

#include "game/round/MainController.h"

using namespace Constants;

namespace {

constexpr qreal DimmedAlpha = 0.5;

// Shows the first count figures and hides the rest: a count of 3 leaves indices 0 to 2 visible. A
// count above the list's size shows them all.
void ShowFirst(int count, const QList<QQuickItem*>& figures)
{
    for (int i = 0; i < figures.size(); ++i)
        figures[i]->setVisible(i < count);
}

} // namespace

void SettingsPanel::LoadSettings()
{
    time = Game().GetIntSetting(Settings::Time);
    availableLocationsCount = Game().GetIntSetting(Settings::AvailableLocationsCount);
    playerCount = Game().GetIntSetting(Settings::PlayerCount);
    spyCount = Game().GetIntSetting(Settings::SpyCount);
    spyHint = Game().GetBoolSetting(Settings::Hint);
    giveRoles = Game().GetBoolSetting(Settings::GiveRoles);
}

void SettingsPanel::SaveSettings()
{
    Game().SetIntSetting(Settings::Time, time);
    Game().SetIntSetting(Settings::AvailableLocationsCount, availableLocationsCount);
    Game().SetIntSetting(Settings::PlayerCount, playerCount);
    Game().SetIntSetting(Settings::SpyCount, spyCount);
    Game().SetBoolSetting(Settings::Hint, spyHint);
    Game().SetBoolSetting(Settings::GiveRoles, giveRoles);
}

void SettingsPanel::UpdateUI()
{
    ApplyBounds();

    timeLabel->SetText(QString::number(time) + ' ' + interfaceTexts("code_min"));
    playerCountLabel->SetText(QString::number(playerCount));
    spyCountLabel->SetText(QString::number(spyCount));
    locationLabel->SetText(QString::number(availableLocationsCount));
    spyHintButton->Enable(spyHint);
    // The roles button may be absent from the scene; the setting is still loaded and saved.
    if (giveRolesButton)
        giveRolesButton->Enable(giveRoles);
    ShowFirst(playerCount, players);
    ShowFirst(spyCount, spies);
    // With the hint off, the number of locations stays visible but dimmed, and its controls don't
    // respond.
    spyHintAmountLocationPanel->SetAlpha(spyHint ? 1 : DimmedAlpha);
    spyHintAmountLocationPanel->SetInteractable(spyHint);
}

// The event carries the value before the bounds, so it shows a player pushing against them.
void SettingsPanel::Step(int& value, int step, const char* parameterName)
{
    // value refers to one of the panel's own fields, which is how ApplyBounds, called from
    // UpdateUI, can pull it back into range.
    value += step;
    Game().PlaySound(GameAudio::PlusMinus);
    Game().LogEvent("settings", parameterName, value);
    UpdateUI();
}

void SettingsPanel::Switch(bool& value, const char* parameterName)
{
    value = !value;
    Game().PlaySound(GameAudio::PlusMinus);
    Game().LogEvent("settings", parameterName, value);
    UpdateUI();
}

void SettingsPanel::ApplyBounds()
{
    time = std::clamp(time, 1, MaxMinutes);
    playerCount = std::clamp(playerCount, MinPlayers, MaxPlayers);
    // The player count is bounded first because it is the upper limit here: 5 spies with a player
    // count of 4 become 4 spies. Raising the player count later doesn't bring the fifth back.
    spyCount = std::clamp(spyCount, 1, playerCount);
    availableLocationsCount = std::clamp(availableLocationsCount, MIN_COUNT_LOCATIONS_FOR_HINT, MaxCandidates);
}
