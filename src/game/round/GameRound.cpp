/*
 * Draws a round from the saved settings and the checked locations. GenerateRound seats the
 * players, then picks the candidates, then the secret location among them, and last decides on the
 * hint. The previous round's players and location are still in place while the new ones are drawn,
 * because both draws compare against them.
 */
#include "game/round/GameRound.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/util/RandomExtensions.h"

using namespace Constants;

std::optional<Player> GameRound::NextPlayer()
{
    // Without a current player nothing matches and the search ends at the end, which restarts at
    // the first seat. With three players the calls run 2, 3, none, 1.
    const auto current = std::ranges::find(players, currentPlayer);
    const auto next = current == players.end() ? players.begin() : current + 1;
    currentPlayer = next == players.end() ? std::nullopt : std::optional(*next);
    return currentPlayer;
}

std::vector<Player> GameRound::GetSpies() const
{
    std::vector<Player> spies;
    std::ranges::copy_if(players, std::back_inserter(spies), &Player::isSpy);
    return spies;
}

Player GameRound::GetRandomPlayer() const
{
    return Random::Instance()->Pick(players);
}

void GameRound::SetupLocations()
{
    availableLocations = RandomLocations();
    currentLocation = RandomLocation();
}

bool GameRound::GenerateRound()
{
    // Tested before anything is drawn, so a refusal leaves the previous round intact.
    if (std::ranges::none_of(Locations(), &PackLocation::isChecked))
        return false;

    GeneratePlayers();
    SetupLocations();
    UpdateNeedToShowAvailableLocations();
    initialPlayer = GetRandomPlayer();
    isSpyWin = false;
    isGameStarted = true;
    return true;
}

void GameRound::GeneratePlayers()
{
    // The settings screen keeps the count in bounds, but a damaged preferences file need not pass through it.
    const int playerCount = std::clamp(GetIntSetting(Settings::PlayerCount), 1, MaxPlayers);
    const int spyCount = GetIntSetting(Settings::SpyCount);

    std::vector<Player> seated(playerCount, {Player::DefaultName()});
    for (int i = 0; i < playerCount; ++i)
        seated[i].isSpy = i < spyCount;

    // With no spies, or with nothing but spies, every shuffle gives the same pattern and the loop
    // below would not end.
    const bool seatingCanDiffer = spyCount > 0 && spyCount < playerCount;
    // Repeats while the spies sit exactly where they sat last round. If seat 2 of 3 held the one
    // spy, the shuffle is redone until seat 1 or 3 does. A changed player count differs at once.
    do
        RandomExtensions::Shuffle(*Random::Instance(), seated);
    while (seatingCanDiffer && std::ranges::equal(seated, players, {}, &Player::isSpy, &Player::isSpy));

    // Numbered after the shuffle, so that order is the seat's position plus one; online guests
    // rely on this.
    for (int i = 0; i < playerCount; ++i)
        seated[i].order = i + 1;
    players = std::move(seated);
    currentPlayer = players.front();
}

std::vector<PackLocation*> GameRound::SelectedLocations()
{
    std::vector<PackLocation*> selected = Locations();
    std::erase_if(selected, [](const PackLocation* location) { return !location->isChecked; });
    for (const PackLocation* location : selected)
        Log::Info(Format("++++ {0}", location->ID()));
    return selected;
}

std::vector<PackLocation*> GameRound::RandomLocations()
{
    std::vector<PackLocation*> candidates = SelectedLocations();
    const auto count = std::min<std::ptrdiff_t>(GetIntSetting(Settings::AvailableLocationsCount), ssize(candidates));
    // With 8 locations checked, a setting of 5 keeps 5 random ones, while a setting of 1 or 0
    // keeps all 8 in catalog order.
    if (count >= 2) {
        RandomExtensions::Shuffle(*Random::Instance(), candidates);
        candidates.resize(count);
    }
    return candidates;
}

PackLocation* GameRound::RandomLocation() const
{
    if (availableLocations.size() <= 1)
        return availableLocations.empty() ? nullptr : availableLocations.front();

    // Two or more different candidates are left here, so one of them differs from the last secret
    // location and the loop can end.
    PackLocation* drawn = nullptr;
    do
        drawn = Random::Instance()->Pick(availableLocations);
    while (drawn == currentLocation);
    return drawn;
}

void GameRound::UpdateNeedToShowAvailableLocations()
{
    NeedToShowAvailableLocations =
        GetBoolSetting(Settings::Hint) && availableLocations.size() >= MIN_COUNT_LOCATIONS_FOR_HINT;
}
