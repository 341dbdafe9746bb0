#include "game/round/MainController.h"
#include "support/GameTest.h"

namespace {

// One tap: the button, the screen it leads to, and what its handler and the next screen's showing played and logged.
struct Move {
    const char* button;
    const char* screen;
    QStringList sounds;
    QStringList events;
};

class Navigation : public GameTest {
protected:
    void Walk(const std::vector<Move>& moves)
    {
        for (const Move& move : moves) {
            SCOPED_TRACE(move.button);
            phone->Await(move.button);
            phone->recorded.sounds.clear();
            phone->events.clear();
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
    EXPECT_FALSE(Game().isMultiplayer);
}

} // namespace
