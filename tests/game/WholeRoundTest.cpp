/*
 * Plays rounds from the settings to the win screen by pressing buttons by path and reading back
 * what the phone shows, plays and records. WholeRound runs one flow over a table of
 * configurations: SetUpRound once, then PlayRound twice within a single launch. The Round tests
 * cover what that flow leaves aside: language changes, hammering taps, the timing of the hints and
 * the rating prompt. Launch comes before a test touches a screen, and a second Launch stands for a
 * new run.
 */
#include "engine/events/EventBus.h"
#include "game/round/MainController.h"
#include "support/GameTest.h"

#include <QTest>

namespace {

enum class Ending { LocalsWin, SpiesWin, TimeUp };

struct Table {
    const char* name;
    int players;
    int spies;
    bool hint;
    bool roles;
    Ending ending;
};

class WholeRound : public GameTest, public testing::WithParamInterface<Table> {
protected:
    // Turns a row into presses, counted from a start of 3 players, 1 spy, no hint and roles on.
    // TenPlayersWithHint gives 7 presses for players, 2 for spies, 1 for the hint and 0 for roles,
    // as a bool counts as one press or none. The time is lowered so that the 60 seconds of
    // PlayRound can run it out.
    void SetUpRound(const Table& table)
    {
        GoToSettings();
        Press("settings/OnAddPlayer", table.players - 3);
        Press("settings/OnAddSpy", table.spies - 1);
        Press("settings/OnDecreaseTime", 4);
        Press("settings/OnHint", table.hint);
        Press("settings/OnGiveRoles", !table.roles);
        Press("settings/OnBack");
        Press("mode/OnBack");
    }

    // Gives the location that the locals saw.
    QString PlayRound(const Table& table)
    {
        GoToLocations();
        Press("selectLocations/OnNext");
        if (table.hint)
            Press("availableLocations/Skip");

        QStringList spySeats;
        // Bound to the location itself and not to the currentLocation pointer, so the name
        // returned after StartOver is still that of this round.
        const PackLocation& secret = *Game().currentLocation;
        for (int seat = 1; const Card& card : DealCards()) {
            EXPECT_EQ(card.owner, QString("Player %1, your secret:").arg(seat));
            EXPECT_EQ(card.location, card.isSpy ? "" : secret.name());
            // Comparing two bools checks both directions: a role of this location must be there
            // for a local when roles are on, and must be missing otherwise.
            EXPECT_EQ(secret.roles().contains(card.role), table.roles && !card.isSpy);
            if (card.isSpy)
                spySeats.append(QString::number(seat));
            ++seat;
        }
        EXPECT_THAT(spySeats, SizeIs(table.spies));

        Press("questionsTime/OnTap");
        if (table.ending == Ending::TimeUp)
            Advance(60);
        else
            Press(table.ending == Ending::LocalsWin ? "questionsTime/OnLocalWin" : "questionsTime/OnSpyWin");
        phone->Await("win");

        // TimeUp counts as a win for the spies, so it shares their labels and sound. With one spy
        // in seat 3 the label reads "Player 3"; the EveryoneSpies row gives "Players 1,2,3".
        const bool locals = table.ending == Ending::LocalsWin;
        EXPECT_EQ(phone->Text(locals ? "win/localsPlayerLabel" : "win/playerLabel"),
                  (table.spies == 1 ? "Player " : "Players ") + spySeats.join(','));
        EXPECT_EQ(phone->Text(locals ? "win/locationLabel" : "win/spyLocationLabel"), secret.name());
        EXPECT_EQ(phone->recorded.sounds.last(), locals ? "win_local" : "win_spy");
        StartOver();
        return secret.name();
    }
};

TEST_P(WholeRound, IsPlayedTwiceByTaps)
{
    Launch();
    SetUpRound(GetParam());
    const QString first = PlayRound(GetParam());
    // The second round runs in the same launch with the same settings, and must not draw the
    // location just played.
    EXPECT_NE(PlayRound(GetParam()), first);
    EXPECT_EQ(phone->events.count("game_start"), 2);
}

INSTANTIATE_TEST_SUITE_P(, WholeRound,
                         testing::Values(Table{"ThreePlayers", 3, 1, false, true, Ending::LocalsWin},
                                         Table{"TenPlayersWithHint", 10, 3, true, true, Ending::SpiesWin},
                                         Table{"NoRolesUntilTimeIsUp", 4, 1, false, false, Ending::TimeUp},
                                         Table{"EveryoneSpies", 3, 3, true, false, Ending::LocalsWin}),
                         [](const auto& info) { return info.param.name; });

using Round = GameTest;

TEST_F(Round, OneSpyGetsTheSingularHeadingsBackAndRolesFollowTheLanguage)
{
    Launch();
    GoToSettings();
    Press("settings/OnAddSpy");
    Press("settings/OnNext");
    Press("selectLocations/OnNext");
    DealCards();
    // Copied now, because the roles are compared after the language has changed.
    const QStringList englishRoles = Game().currentLocation->roles();
    Press("questionsTime/OnSpyWin");
    phone->Await("win");
    EXPECT_EQ(phone->Text("win/spyNameLabel"), "The spies win");
    StartOver();

    Press("home/language");
    Press("language/items/2");
    EXPECT_NE(Game().currentLocation->roles(), englishRoles);

    GoToSettings();
    Press("settings/OnDeleteSpy");
    Press("settings/OnNext");
    Press("selectLocations/OnNext");
    DealCards();
    Press("questionsTime/OnSpyWin");
    phone->Await("win");
    EXPECT_EQ(phone->Text("win/spyNameLabel"), "Der Spion siegt");
}

// A finger that keeps tapping one spot, on every frame, from one card's button to the next.
TEST_F(Round, NoRepeatedTapSkipsASeatOrShowsAnotherCard)
{
    Launch();
    GoToLocations();
    Press("selectLocations/OnNext");

    const auto hammer = [&](const QString& button, double seconds, const QString& seat) {
        phone->Await(button);
        // Worked out once, before the loop, so later clicks land on whatever has since moved under
        // that point. That is how a repeated tap could reach the next card.
        const QPoint point = *phone->PressPoint(phone->Node(button));
        for (double time = 0; time < seconds; time += FrameLoop::FrameDuration) {
            QTest::mouseClick(&Stage::Instance()->Window(), Qt::LeftButton, {}, point);
            Step();
            // No screen at all is allowed between two cards, but never two at once.
            EXPECT_THAT(phone->Screens(), SizeIs(testing::Le(1)));
            if (phone->Shows("location")) {
                EXPECT_THAT(phone->Text("location/playerLabel"), HasText(seat));
            }
        }
    };
    for (const QString seat : {"1", "2", "3"}) {
        hammer("role/OnNext", 1.5, seat);
        EXPECT_THAT(phone->Screens(), ElementsAre("location"));
        // After seat 3 comes questionsTime, which takes taps itself, so the hammering stops sooner
        // there.
        hammer("location/OnNext", seat == "3" ? 0.6 : 1.5, seat);
        EXPECT_THAT(phone->Screens(), ElementsAre(seat == "3" ? "questionsTime" : "role"));
    }
}

TEST_F(Round, TheCandidatesAreShownAndSpokenInTurnAndARefreshStartsThemOver)
{
    Launch();
    GoToSettings();
    Press("settings/OnHint");
    Press("settings/OnNext");
    Press("selectLocations/OnNext");
    Advance(3);
    EventBus::Trigger("UpdateActiveControllerUIEvent");
    phone->recorded.sounds.clear();

    QStringList spoken;
    // The refresh restarts the clock. After 1.5 seconds each candidate has 3 seconds and is
    // checked halfway, at 3, 6, 9, 12 and 15 seconds; the role screen is due by 17.
    Advance(1.5);
    for (const PackLocation* candidate : Game().availableLocations) {
        Advance(1.5);
        EXPECT_EQ(phone->Text("availableLocations/titleLabel"), candidate->name());
        spoken.append(candidate->Audio());
        Advance(1.5);
    }
    Advance(0.5);
    EXPECT_THAT(phone->Screens(), ElementsAre("role"));
    EXPECT_THAT(spoken, SizeIs(5));
    EXPECT_EQ(phone->recorded.sounds, spoken);

    Press("role/OnNext");
    // Longer than the whole presentation, so a step left over from before the refresh would show
    // itself by changing the screen.
    Advance(20);
    EXPECT_THAT(phone->Screens(), ElementsAre("location"));
}

TEST_F(Round, TheRatingIsAskedOnceARunUntilItIsGivenOrRefused)
{
    const auto isAskedAfterARound = [&] {
        GoToQuestionTime();
        Press("questionsTime/OnLocalWin");
        Press("win/OnNewGame");
        phone->Await("home");
        return phone->Shows("review");
    };
    Launch();
    ASSERT_TRUE(isAskedAfterARound());
    Press("review/OnNotNow");
    EXPECT_FALSE(isAskedAfterARound());

    // A refusal holds for the current run only, so the new launch asks again. A given rating
    // outlasts the launch that follows it.
    Launch();
    ASSERT_TRUE(isAskedAfterARound());
    Press("review/OnRate");
    EXPECT_THAT(phone->recorded.urls, ElementsAre("market://details?id=org.coverstory.game"));

    Launch();
    EXPECT_FALSE(isAskedAfterARound());
}

} // namespace
