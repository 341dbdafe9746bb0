/*
 * Checks the draw behind a round (spies, secret location, first asker and candidates), the
 * analytics events that describe it and the settings it starts from. Most tests go through
 * NextRound and read the result from the game, without touching a screen. RecordingProvider hooks
 * into the analytics manager for the length of a test, so that the parameters of an event can be
 * compared and not just its name. Randomness is tested by counting outcomes over many rounds.
 */
#include "game/round/MainController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsProviders.h"
#include "support/GameTest.h"

#include <QQmlListReference>

namespace {

// Keeps every event with its parameters.
class RecordingProvider : public QObject, public IAnalyticsProvider {
public:
    // Registers itself for as long as it lives. The destructor removes the last provider in the
    // list and not this one by name, so providers added later must be gone before it is destroyed.
    RecordingProvider() { QQmlListReference(AnalyticsManager::Instance(), "providers").append(this); }
    ~RecordingProvider() override { QQmlListReference(AnalyticsManager::Instance(), "providers").removeLast(); }

    // The parameter of the last event of that name.
    EventData::Value Last(const QString& event, const QString& parameter) const
    {
        // Searches from the newest event backwards, as the tests log the same event many times. An
        // unknown event or parameter gives an empty value, which then fails the comparison in the
        // test.
        const auto logged = std::ranges::find(events | std::views::reverse, event, &Event::first);
        if (logged == events.rend())
            return {};
        const auto entry = std::ranges::find(logged->second, parameter, &EventData::Entry::name);
        return entry == logged->second.end() ? EventData::Value() : entry->value;
    }

private:
    using Event = std::pair<QString, EventData>;

    void Initialize() override { }
    void LogEvent(const QString& name, const EventData& data) override { events.emplace_back(name, data); }
    void LogUTMCampaign(const QString&, const QString&, const QString&) override { }

    std::vector<Event> events;
};

class RoundGeneration : public GameTest {
protected:
    RoundGeneration() { Launch(); }

    static void NextRound()
    {
        // The running round has to be finished first, because StartGame leaves a running one as it
        // is and still returns true. A failed assertion here ends only this helper, not the test
        // that called it.
        Game().FinishGame();
        ASSERT_TRUE(Game().StartGame());
    }

    // Packs the seats into one number, a bit for each spy, so that the order of the spies does not
    // matter: seats 0 and 2 give 1 + 4 = 5.
    static int SpySeats()
    {
        int seats = 0;
        for (const Player& spy : Game().GetSpies())
            seats |= 1 << spy.order;
        return seats;
    }
};

// Every outcome comes within a fifth of its share, which is over four standard deviations here.
void ExpectEven(const std::map<int, int>& counts, size_t outcomes, int rounds)
{
    // An outcome that never came up has no entry in the map and would escape the loop, so the
    // number of entries is checked on its own.
    EXPECT_EQ(counts.size(), outcomes);
    const double share = static_cast<double>(rounds) / static_cast<double>(outcomes);
    for (const auto& [outcome, count] : counts)
        EXPECT_NEAR(count, share, share / 5) << "outcome " << outcome;
}

TEST_F(RoundGeneration, DrawsEvenlyAndNeverRepeatsTheSeatingOrTheLocation)
{
    constexpr int Rounds = 6000;
    Game().SetIntSetting("PlayerCount", 5);
    Game().SetIntSetting("SpyCount", 2);

    std::map<int, int> seatings, locations, askers;
    for (int round = 0; round < Rounds; ++round) {
        // Remembered before the new draw, since the rule forbids repeating the round just before.
        // Earlier ones may come back.
        const int earlierSeats = SpySeats();
        const PackLocation* earlierLocation = Game().currentLocation;
        NextRound();
        ASSERT_NE(SpySeats(), earlierSeats);
        ASSERT_NE(Game().currentLocation, earlierLocation);
        ASSERT_THAT(Game().availableLocations, testing::AllOf(SizeIs(5), Contains(Game().currentLocation)));
        ++seatings[SpySeats()];
        ++locations[Game().currentLocation->ID()];
        ++askers[Game().initialPlayer.order];
    }
    // Two spies among five players allow 10 seatings, each expected 600 times, give or take 120.
    // The 12 locations are those of the one pack that is checked by default.
    ExpectEven(seatings, 10, Rounds);
    ExpectEven(locations, 12, Rounds);
    ExpectEven(askers, 5, Rounds);
}

TEST_F(RoundGeneration, TheHintNeedsFiveCandidatesAndASingleLocationMayRepeat)
{
    Game().SetBoolSetting("Hint", true);
    const std::vector<PackLocation*> locations = Game().Locations();
    // Unchecks one more location after each pass, from the twelfth down to the first. The two
    // rounds matter in the last pass: with a single location left, the second must be able to draw
    // it again instead of failing.
    for (int checked = 12; checked >= 1; locations[--checked]->SetChecked(false)) {
        NextRound();
        NextRound();
        EXPECT_THAT(Game().availableLocations, SizeIs(std::min(checked, 5)));
        // Below five candidates the hint is dropped, although its setting stays on.
        EXPECT_EQ(Game().NeedToShowAvailableLocations, checked >= 5);
    }
}

TEST_F(RoundGeneration, GameStartTellsTheRoundAsDrawnAndTheSavedMode)
{
    const RecordingProvider analytics;
    Game().SetIntSetting("PlayerCount", 4);
    Game().SetIntSetting("SpyCount", 2);
    Game().SetBoolSetting("Hint", true);
    Game().SetBoolSetting("GiveRoles", false);
    // Leaves four locations, too few for the hint. The event must therefore report it as off,
    // although the setting above says on.
    const std::vector<PackLocation*> locations = Game().Locations();
    for (PackLocation* location : locations | std::views::drop(4))
        location->SetChecked(false);

    // A mode without a name, such as 7, is logged as its number.
    const std::pair<int, const char*> modes[] = {{0, "Default"}, {1, "Halloween"}, {7, "7"}};
    for (const auto& [mode, name] : modes) {
        Game().SetIntSetting("LastSavedMode", mode);
        NextRound();
        EXPECT_EQ(analytics.Last("game_start", "game_mode"), EventData::Value(QString(name)));
    }
    const std::pair<const char*, EventData::Value> expected[] = {
        {"player_count", 4},          {"spy_count", 2}, {"location_count", 4}, {"hint_enabled", false},
        {"role_play_enabled", false},
    };
    for (const auto& [parameter, value] : expected)
        EXPECT_EQ(analytics.Last("game_start", parameter), value) << parameter;
}

// Each button's event carries the value as the button left it, before the screen brings it back within bounds.
TEST_F(RoundGeneration, EverySettingsButtonLogsItsStep)
{
    const RecordingProvider analytics;
    GoToSettings();
    // The rows build on one another. Players start at 3, so deleting logs 2, the screen returns to
    // 3 and adding logs 4; spies and locations go the same way from 1 and 5. The hint has to come
    // before the location buttons, which need it.
    const struct {
        const char* button;
        const char* parameter;
        EventData::Value logged;
    } presses[] = {
        {"OnDeletePlayer", "delete_player", 2},
        {"OnAddPlayer", "add_player", 4},
        {"OnDeleteSpy", "delete_spy", 0},
        {"OnAddSpy", "add_spy", 2},
        {"OnDecreaseTime", "decrease_time", 4},
        {"OnAddTime", "add_time", 5},
        {"OnHint", "hint", true},
        {"OnDecreasePlace", "delete_locations", 4},
        {"OnIncreasePlace", "add_locations", 6},
        {"OnGiveRoles", "give_roles", false},
    };
    for (const auto& [button, parameter, logged] : presses) {
        Press(QString("settings/") + button);
        EXPECT_EQ(analytics.Last("settings", parameter), logged) << button;
    }
    EXPECT_EQ(phone->Text("settings/playerCountLabel"), "4");
    EXPECT_EQ(phone->Text("settings/locationLabel"), "6");
}

TEST_F(RoundGeneration, ARunningRoundIsLeftAlone)
{
    NextRound();
    const PackLocation* secret = Game().currentLocation;
    // Asks for new packs in the middle of a round. The round must keep its location, which is
    // still read through the old pointer below, and StartGame must report success without a second
    // game_start.
    Game().InvalidatePacks();
    EXPECT_TRUE(Game().StartGame());
    EXPECT_EQ(Game().currentLocation->ID(), secret->ID());
    EXPECT_EQ(phone->events.count("game_start"), 1);
}

using SavedSettings = GameTest;

TEST_F(SavedSettings, TheFirstStartWritesEveryDefaultAndKeepsWhatIsThere)
{
    {
        // The block ends before the launch so that the settings object is destroyed and its values
        // are in the file by then. Initialized is missing, so this counts as a first start, yet
        // the two values written here must not be replaced by defaults.
        QSettings earlier(data.filePath("preferences.ini"), QSettings::IniFormat);
        earlier.setValue("Time", "9");
        earlier.setValue("Version", "0.1");
    }
    Launch();
    const std::pair<const char*, QString> expected[] = {
        {"Initialized", "1"},
        {"Time", "9"},
        {"AvailableLocationsCount", "5"},
        {"PlayerCount", "3"},
        {"SpyCount", "1"},
        {"Hint", "0"},
        {"GiveRoles", "1"},
        {"PreferedLanguage", "1"},
        {"Version", "0.1"},
        {"LastSavedMode", "0"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Game().GetStringSetting(key), value) << key;
    EXPECT_EQ(Game().GetFloatSetting("SoundVolume"), 1.0f);
    EXPECT_EQ(Game().CurrentGameMode(), GameSettings::GameMode::Default);
}

} // namespace
