#include "game/round/MainController.h"
#include "support/GameTest.h"

namespace {

class RoundGeneration : public GameTest {
protected:
    RoundGeneration() { Launch(); }

    static void NextRound()
    {
        Game().FinishGame();
        ASSERT_TRUE(Game().StartGame());
    }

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
    ExpectEven(seatings, 10, Rounds);
    ExpectEven(locations, 12, Rounds);
    ExpectEven(askers, 5, Rounds);
}

TEST_F(RoundGeneration, TheHintNeedsFiveCandidatesAndASingleLocationMayRepeat)
{
    Game().SetBoolSetting("Hint", true);
    const std::vector<PackLocation*> locations = Game().Locations();
    for (int checked = 12; checked >= 1; locations[--checked]->SetChecked(false)) {
        NextRound();
        NextRound();
        EXPECT_THAT(Game().availableLocations, SizeIs(std::min(checked, 5)));
        EXPECT_EQ(Game().NeedToShowAvailableLocations, checked >= 5);
    }
}

TEST_F(RoundGeneration, ARunningRoundIsLeftAlone)
{
    NextRound();
    const PackLocation* secret = Game().currentLocation;
    Game().InvalidatePacks();
    EXPECT_TRUE(Game().StartGame());
    EXPECT_EQ(Game().currentLocation->ID(), secret->ID());
    EXPECT_EQ(phone->events.count("game_start"), 1);
}

} // namespace
