/*
 * Drives the older scenes that SceneLoader loads, alone and beside the live game. Capitalised
 * paths such as Settings/OnNext belong to those scenes, lower-case ones such as settings/OnNext to
 * the live screens. Most tests enter through StartIn, act by taps, and then compare the screens
 * with the saved preferences, the database and the log of loaded scenes. Both generations share
 * the preferences and the game controller, which is why a value set in one can be expected in the
 * other.
 */
#include "engine/scene/SceneLoader.h"
#include "game/round/MainController.h"
#include "legacy/database/GameDataPack.h"
#include "legacy/screens/language/LanguageButton.h"
#include "legacy/screens/language/XmlStringTable.h"
#include "legacy/screens/navigation/Scenes.h"
#include "legacy/screens/setup/Locations.h"
#include "support/GameTest.h"

using testing::IsSupersetOf;

namespace {

class FirstGenerationTest : public GameTest {
protected:
    // The asset is patched before Launch, since the start scene is chosen during the launch. The
    // extra half second lets the scene settle; a test that needs the very first moment has to
    // launch by itself.
    void StartIn(const QString& scene)
    {
        assets.Patch("ToolsSettings.json", {{"StartScene", scene}});
        Launch(scene);
        Advance(0.5);
    }

    // Gives the scene names in loading order, repeats included: the log line "===== Level Loaded
    // Menu" becomes "Menu". The filter returns a new list, so the recorded log keeps its text.
    QStringList LoadedScenes() const
    {
        const QString prefix = "===== Level Loaded ";
        return phone->recorded.log.filter(prefix).replaceInStrings(prefix, "");
    }

    static Preferences& Saved() { return *Preferences::Instance(); }
};

} // namespace

TEST_F(FirstGenerationTest, ARoundIsPlayedThroughEveryScene)
{
    StartIn("Settings");
    EXPECT_THAT(phone->Screens(), ElementsAre("Settings"));
    // One press each from the defaults makes two spies, six minutes and a shown hint, on which the
    // checks below rely.
    for (const char* button : {"OnAddSpy", "OnAddTime", "OnHint"})
        Press(QString("Settings/") + button);
    EXPECT_EQ(phone->Text("Settings/timeLabel"), "6 min");
    Press("Settings/OnNext");
    Press("Locations/OnNext");

    phone->recorded.sounds.clear();
    phone->Await("AvailableLocations");
    for (const PackLocation* candidate : Game().availableLocations) {
        // Each candidate stays for 3.2 seconds, and its title is read 2 seconds in, away from the
        // change at either end.
        Advance(2);
        EXPECT_EQ(phone->Text("AvailableLocations/titleLabel"), candidate->name());
        Advance(1.2);
    }
    phone->Await("Role");
    // Unlike the live screen, this scene speaks one announcement and not the name of each
    // candidate.
    EXPECT_THAT(phone->recorded.sounds, ElementsAre("possible_locations"));

    QStringList spySeats;
    for (const QString seat : {"1", "2", "3"}) {
        phone->Await("Role");
        EXPECT_EQ(phone->Text("Role/playerNumberLabel"), seat);
        Press("Role/OnNext");
        phone->Await("Location");
        EXPECT_EQ(phone->Text("Location/playerLabel"), "Player " + seat + ", your secret:");
        if (phone->Shows("Location/spyLayer"))
            spySeats.append(seat);
        Press("Location/OnNext");
        EXPECT_THROW(phone->Tap("Location/OnNext"), std::runtime_error) << "A second tap would skip a player.";
    }

    Press("QuestionsTime/OnTap");
    Advance(1.5);
    // Six minutes less 1.5 seconds leave 358.5 seconds, shown without the fraction as 5:58.
    EXPECT_EQ(phone->Text("QuestionsTime/timerLabel"), "5:58");
    EXPECT_EQ(phone->Text("QuestionsTime/availableLocationsLabel"), Game().availableLocations.front()->name());
    Press("QuestionsTime/OnLocalWin");
    phone->Await("Win");
    // The round has two spies, so the plural is fixed and only the seats vary, as in "Players
    // 1,3".
    EXPECT_EQ(phone->Text("Win/localsPlayerLabel"), "Players " + spySeats.join(','));
    Press("Win/OnNewGame");
    Press("review/OnNotNow");
    EXPECT_FALSE(Game().isGameStarted);

    Press("Menu/OnRules");
    Press("Rules/OnNext");
    EXPECT_EQ(phone->Text("Rules/titleLabel"), "Set up the round");
    // With the press above that makes twelve, which page through the rules and end in the menu
    // again.
    Press("Rules/OnNext", 11);
    Press("Menu/language");
    Press("Menu/de");
    Press("Menu/OnRules");
    phone->Await("Rules");
    EXPECT_EQ(phone->Text("Rules/titleLabel"), Game().gameData.GetRules().front().title);
    EXPECT_EQ(LocalizationManager::Instance()->CurrentLocale(), "de");

    // Role and Location are loaded anew for each of the three seats, so the list also proves that
    // no seat was skipped or dealt twice.
    EXPECT_EQ(LoadedScenes().join(' '),
              "Main Settings Locations AvailableLocations Role Location Role Location Role "
              "Location QuestionsTime Win Menu Rules Menu Rules");
    EXPECT_EQ(Game().findChild<Scenes*>()->currentSceneName, "Rules");
    EXPECT_THAT(phone->events, IsSupersetOf({"settings", "game_start", "start_timer", "local_win", "rules"}));
}

TEST_F(FirstGenerationTest, TheLiveGameLoadsOnlyTheXmlStringTable)
{
    Launch();
    GoToQuestionTime();
    // Asking for the database must not load it, or this check would defeat itself.
    EXPECT_FALSE(GameDatabase::Get().IsLoaded());
    EXPECT_THAT(LoadedScenes(), ElementsAre("Main"));
    EXPECT_THAT(Localization::LocalizationManager::Instance()->languages, SizeIs(2));
}

TEST_F(FirstGenerationTest, PlayOpensTheLiveSettingsWithWhatTheSettingsSceneSaved)
{
    StartIn("Settings");
    Press("Settings/OnAddPlayer");
    Press("Settings/OnBack");
    Press("Menu/OnPlay");
    phone->Await("settings");
    EXPECT_THAT(phone->Screens(), ElementsAre("settings"));
    EXPECT_EQ(phone->Text("settings/playerCountLabel"), "4");

    // From here the live screens carry on. Had the older Locations scene been opened instead, its
    // name would follow Menu in the log.
    Press("settings/OnNext");
    phone->Await("selectLocations");
    EXPECT_THAT(LoadedScenes(), ElementsAre("Main", "Settings", "Menu"));
}

TEST_F(FirstGenerationTest, ATapAsSoonAsTheSceneShowsFindsItStarted)
{
    assets.Patch("ToolsSettings.json", {{"StartScene", "Settings"}});
    Launch("Settings/OnNext");
    // Leaving the scene may write these settings back. They are noted before the tap, so a scene
    // that was left before it had read them would show up as a changed value.
    const QStringList keys{"PlayerCount", "SpyCount", "Time", "AvailableLocationsCount", "Hint", "GiveRoles"};
    QStringList saved;
    for (const QString& key : keys)
        saved.append(Saved().GetString(key));

    phone->Tap("Settings/OnNext");
    phone->Await("Locations");
    for (qsizetype i = 0; i < keys.size(); ++i)
        EXPECT_EQ(Saved().GetString(keys[i]), saved[i]) << keys[i].toStdString();
}

TEST_F(FirstGenerationTest, NoTapReachesTheLiveScreensBehindAScene)
{
    StartIn("AvailableLocations");
    const QSize window = Stage::Instance()->Window().size();
    // Probes a column at a third of the width, every 10 pixels. A point may have no receiver, but
    // a receiver must lie inside the scene loader.
    for (int y = 0; y < window.height(); y += 10) {
        const QQuickItem* receiver = PressReceiverAt(QPointF(window.width() / 3, y));
        EXPECT_TRUE(!receiver || SceneLoader::Instance()->isAncestorOf(receiver)) << y;
    }
}

TEST_F(FirstGenerationTest, TheNewsIsShownUntilItHasBeenRead)
{
    StartIn("Menu");
    EXPECT_EQ(phone->Text("Menu/edition"), "Cover Story Classic");
    Press("Menu/OnRead");
    EXPECT_FALSE(phone->Shows("Menu/container"));

    // The second launch keeps the saved data, so news read in the first stays hidden.
    StartIn("Menu");
    EXPECT_FALSE(phone->Shows("Menu/container"));
}

TEST_F(FirstGenerationTest, TheDatabaseFollowsTheLanguageThatTheToolkitSettlesOn)
{
    options.culture = "de-AT";
    StartIn("Settings");
    EXPECT_EQ(GameDatabase::Get().CurrentLocale(), "de");

    StartIn("Menu");
    // A language taken from the device is used but not saved; langIndex appears only once the
    // player has picked one.
    EXPECT_FALSE(Saved().HasKey("langIndex"));
    Press("Menu/language");
    Press("Menu/close");
    Press("Menu/language");
    Press("Menu/ru");
    EXPECT_FALSE(phone->Shows("Menu/ru"));
    EXPECT_EQ(Saved().GetString("langIndex"), "ru");

    auto* button = SceneLoader::Instance()->findChild<LanguageButton*>();
    // Each row holds the code passed in, the code saved and the database locale. "uk" is saved as
    // "uk-UA" while the database falls back to "ru", and the unknown "xx" becomes "en" in both.
    for (const auto& [chosen, saved, database] :
         {std::array{"uk", "uk-UA", "ru"}, {"de", "de", "de"}, {"xx", "en", "en"}}) {
        button->SetLocale(chosen, true);
        EXPECT_EQ(Saved().GetString("langIndex"), saved);
        EXPECT_EQ(GameDatabase::Get().CurrentLocale(), database);
    }
    // The region is ignored, so "de-AT" gives "de", but case counts: "DE" is not recognised and
    // gives "en".
    for (const auto& [code, database] : {std::array{"be-BY", "ru"}, {"de-AT", "de"}, {"DE", "en"}, {"", "en"}})
        EXPECT_EQ(LanguageButton::ToLegacyDatabaseLocale(code), database) << code;
}

TEST_F(FirstGenerationTest, FixedTilesShowThePacksAndLocationsThatTheyHaveRoomFor)
{
    StartIn("Locations");
    // Tiles count from 0, so the last pack sits at size minus one and the tile after it must stay
    // hidden.
    const QString allLocations = "Locations/packItems/" + QString::number(Game().packs().size() - 1);
    EXPECT_FALSE(phone->Shows("Locations/packItems/" + QString::number(Game().packs().size())));
    auto* screen = SceneLoader::Instance()->findChild<Legacy::Locations*>();

    Press(allLocations + "/button");
    EXPECT_TRUE(screen->IsAllPacksChecked());
    // The second press clears the selection again, and with nothing selected OnNext cannot be
    // tapped.
    Press(allLocations + "/button");
    EXPECT_THROW(phone->Tap("Locations/OnNext"), std::runtime_error);

    // Leaves two location tiles for a pack of twelve.
    QQmlListReference tiles(screen, "packLocationItems");
    while (tiles.count() > 2)
        tiles.removeLast();
    // Holding opens the pack, where a short press would toggle it.
    phone->Hold("Locations/packItems/1/button", 0.6);
    Advance(0.6);
    Press("Locations/packLocationItems/0/button");
    Press("Locations/packLocationItems/1/button");
    EXPECT_TRUE(phone->Shows("Locations/OnExitPack"));
    Press("Locations/packLocationItems/1/button");
    Press("Locations/OnSelectAllLocations");
    Press("Locations/OnExitPack");
    phone->Await("Locations/OnNext");
    // The count covers all twelve locations, though ten of them have no tile.
    EXPECT_EQ(phone->Text("Locations/packItems/1/innerLocations"), "12/12");
    Press("Locations/OnBack");
    phone->Await("Settings");
}

TEST_F(FirstGenerationTest, TheSpiesWinWhenTimeRunsOut)
{
    StartIn("QuestionsTime");
    // Set after the scene has loaded but before the tap, since the tap starts the countdown.
    Saved().SetInt("Time", 1);
    Press("QuestionsTime/OnTap");
    // One step overshoots the minute, and the end of the timer must still be reported exactly
    // once.
    Step(61);
    phone->Await("Win");
    EXPECT_EQ(phone->Text("Win/playerLabel"), Game().GetSpies().front().GetFullName());
    EXPECT_EQ(phone->events.count("timer_end"), 1);
}

// Whatever outlived its scene would touch freed objects here, which the sanitizer build reports.
TEST_F(FirstGenerationTest, AnUnloadedSceneLeavesNothingRunning)
{
    const auto unloadAndRunOn = [this] {
        const QList<SceneComponent*> components = FindDescendants<SceneComponent>(SceneLoader::Instance());
        // A QPointer turns null when its object is deleted. The plain pointers in components may
        // dangle after the load and must not be used from then on.
        const QList<QPointer<SceneComponent>> watched(components.begin(), components.end());
        // Without a component to watch, the count below would compare 0 with 0 and pass for
        // nothing.
        ASSERT_THAT(watched, Not(IsEmpty()));
        SceneLoader::Instance()->Load("Rules");
        // Cleared after the load, so a sound found later can only come from something that ran on.
        phone->recorded.sounds.clear();
        for (int second = 0; second < 70; ++second)
            Step(1);

        EXPECT_EQ(watched.count(nullptr), watched.size());
        EXPECT_THAT(phone->recorded.sounds, IsEmpty());
        EXPECT_THAT(phone->Screens(), ElementsAre("Rules"));
    };

    // First in the opening wait, then with the delayed calls that follow it.
    StartIn("AvailableLocations");
    unloadAndRunOn();
    SceneLoader::Instance()->Load("AvailableLocations");
    Advance(1.7);
    unloadAndRunOn();

    // The countdown, its second start sound, the hint and the pause's transition.
    Game().NeedToShowAvailableLocations = true;
    SceneLoader::Instance()->Load("QuestionsTime");
    Step();
    Press("QuestionsTime/OnTap");
    Press("QuestionsTime/OnPause");
    unloadAndRunOn();
}

TEST_F(FirstGenerationTest, TheDatabaseHoldsThePacksOfTheLiveGame)
{
    Launch();
    // The live game and the database each keep their own locale, so both are set before names are
    // compared.
    LocalizationManager::Instance()->SetLocale("ru");
    GameDatabase::Get().SetCurrentLocale("ru");

    const std::vector<GameDataPack> packs = Game().gameData.GetPacks();
    ASSERT_EQ(packs.size(), Game().packs().size());
    for (size_t i = 0; i < packs.size(); ++i) {
        Pack& live = *Game().packs()[i];
        EXPECT_EQ(packs[i].name, live.name());
        // The ranges must agree in length and order, not just in content.
        EXPECT_TRUE(std::ranges::equal(packs[i].locations, live.locations(), [](auto& mine, auto& theirs) {
            return mine.name == theirs.name() && mine.roles == theirs.roles();
        })) << i;
    }
}
