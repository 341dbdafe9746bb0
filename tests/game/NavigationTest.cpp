/*
 * Walks through the screens by tapping real buttons and compares, for each tap, the sounds played,
 * the events logged and the screen reached. A walk is a table of Move rows that Walk carries out
 * in order, and every row starts on the screen where the previous one ended. State such as the
 * hint or the chosen mode carries over from row to row, so moving or removing a row can change
 * what the later ones should expect.
 */
#include "game/round/MainController.h"
#include "support/GameTest.h"

namespace {

// One tap: the button, the screen it leads to, and what its handler and the next screen's showing played and logged.
struct Move {
    // Both names are node paths. The screen may be a single node, such as
    // questionsTime/OnContinue, when the tap changes the state of a screen without leaving it.
    QString button;
    QString screen;
    QStringList sounds;
    QStringList events;
    // A long press of so many seconds, in place of a tap.
    double hold = 0;
};

class Navigation : public GameTest {
protected:
    void Walk(const std::vector<Move>& moves)
    {
        // The records are cleared only after the button has appeared, so late sounds of the
        // previous step are not counted. They are compared before waiting for the next screen, so
        // just what the press itself set off has to match, in the same order.
        for (const Move& move : moves) {
            SCOPED_TRACE(move.button.toStdString());
            phone->Await(move.button);
            phone->recorded.sounds.clear();
            phone->events.clear();
            if (move.hold > 0)
                phone->Hold(move.button, move.hold);
            else
                phone->Tap(move.button);
            EXPECT_EQ(phone->recorded.sounds, move.sounds);
            EXPECT_EQ(phone->events, move.events);
            phone->Await(move.screen);
        }
    }
};

TEST_F(Navigation, EveryWayOutOfEveryScreenLeadsWhereItShould)
{
    Launch();
    // Goes through multiplayer first, backs out to the mode screen and then plays alone. The first
    // pass has the hint off; switching it on in the second brings in availableLocations before the
    // cards. Role and location come three times, once for each of the three default players.
    Walk({
        {"home/OnRules", "rules", {"normal_button"}, {"rules"}},
        {"rules/OnBack", "home", {"back"}, {}},
        {"home/OnRate", "home", {"normal_button"}, {"rate"}},
        {"home/OnPlay", "mode", {"play_button"}, {"play"}},
        {"mode/OnBack", "home", {"back"}, {}},
        {"home/OnPlay", "mode", {"play_button"}, {"play"}},
        {"mode/OnMultiPlayer", "settings", {"normal_button"}, {}},
        {"settings/OnNext", "selectLocations", {"normal_button"}, {}},
        {"selectLocations/OnNext", "multiplayerRules", {"normal_button"}, {"game_start"}},
        {"multiplayerRules/OnNext", "multiplayerCreateOrJoinLobby", {"normal_button"}, {}},
        {"multiplayerCreateOrJoinLobby/OnBack", "multiplayerRules", {"normal_button"}, {}},
        {"multiplayerRules/OnBack", "selectLocations", {"normal_button"}, {}},
        {"selectLocations/OnBack", "settings", {"back"}, {}},
        {"settings/OnBack", "mode", {"back"}, {}},
        {"mode/OnSinglePlayer", "settings", {"normal_button"}, {}},
        {"settings/OnHint", "settings", {"plusminus_button"}, {"settings"}},
        {"settings/OnNext", "selectLocations", {"normal_button"}, {}},
        {"selectLocations/OnNext", "availableLocations", {"normal_button", "possible_locations"}, {"game_start"}},
        {"availableLocations/Skip", "role", {}, {}},
        {"role/OnNext", "location", {"normal_button", "role_reveal"}, {}},
        {"location/OnNext", "role", {"normal_button"}, {}},
        {"role/OnNext", "location", {"normal_button", "role_reveal"}, {}},
        {"location/OnNext", "role", {"normal_button"}, {}},
        {"role/OnNext", "location", {"normal_button", "role_reveal"}, {}},
        {"location/OnNext", "questionsTime", {"normal_button", "normal_button"}, {}},
        {"questionsTime/OnTap", "questionsTime", {"normal_button", "timer_start_on_click"}, {"start_timer"}},
        {"questionsTime/OnPause", "questionsTime/OnContinue", {"game_pause"}, {"pause"}},
        {"questionsTime/OnContinue", "questionsTime/OnPause", {}, {"continue"}},
        {"questionsTime/OnLocalWin", "win", {"win_local"}, {"local_win"}},
        {"win/OnNewGame", "home", {"normal_button"}, {}},
    });
    EXPECT_THAT(phone->recorded.urls, ElementsAre("market://details?id=org.coverstory.game"));
    // The multiplayer choice made earlier in the walk must not stick once a single-player round
    // has been started.
    EXPECT_FALSE(Game().isMultiplayer);
}

TEST_F(Navigation, EveryButtonThatKeepsItsScreenPlaysItsSoundAndLogsItsEvent)
{
    Launch();
    Walk({
        {"home/OnSound", "home", {"normal_button"}, {"sound"}},
        {"home/OnSound", "home", {"normal_button"}, {"sound"}},
        {"home/OnPlay", "mode", {"play_button"}, {"play"}},
        {"mode/OnSinglePlayer", "settings", {"normal_button"}, {}},
    });
    // Each change is taken back by a later press: players go 3, 4, 3, spies 1, 2, 1 and time 5, 6,
    // 5. The hint is switched on before the place buttons, which cannot be pressed without it, and
    // off again at the end.
    for (const char* button :
         {"OnAddPlayer", "OnDeletePlayer", "OnAddSpy", "OnDeleteSpy", "OnAddTime", "OnDecreaseTime", "OnGiveRoles",
          "OnGiveRoles", "OnHint", "OnIncreasePlace", "OnDecreasePlace", "OnHint"})
        Walk({{QString("settings/") + button, "settings", {"plusminus_button"}, {"settings"}}});

    Walk({
        {"settings/OnNext", "selectLocations", {"normal_button"}, {}},
        {"selectLocations/packItems/1/button", "selectLocations", {"location_select"}, {"on_pack"}},
        {"selectLocations/packItems/2/longPress",
         "selectLocations/OnSelectAllLocations",
         {"go_inside_pack"},
         {"on_longpress_pack"},
         1.2},
    });
    // Taps are not taken while the pack is still being entered, so the walk waits before it
    // touches a location.
    Advance(0.5);
    // Selecting everything swaps that button for OnExitPack, which the last row needs. Leaving the
    // pack plays two sounds, the click and then the one for going back.
    Walk({
        {"selectLocations/packLocationItems/0/button", "selectLocations", {"location_select"}, {"on_pack_location"}},
        {"selectLocations/OnSelectAllLocations",
         "selectLocations/OnExitPack",
         {"normal_button"},
         {"select_all_locations"}},
        {"selectLocations/OnExitPack", "selectLocations/packItems/0", {"normal_button", "back"}, {}},
    });
}

} // namespace
