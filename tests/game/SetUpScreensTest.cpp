/*
 * Tests the screens that come before a round: home with its language and sound, the rules, the
 * settings and the choice of locations. Many tests launch the game twice, the first time to save a
 * value and the second to see what a fresh start makes of it, so what passes between the launches
 * is the saved settings. Files and configuration are changed before the launch that should meet
 * them. Labels and tiles are read back from the screen, which shows that a value was not only
 * stored but also displayed.
 */
#include "engine/events/EventBus.h"
#include "engine/nodes/ImageNode.h"
#include "game/round/MainController.h"
#include "support/GameTest.h"
#include "ui/widgets/State2Button.h"

namespace {

using Home = GameTest;

TEST_F(Home, SettingsLanguageAndSoundSurviveARestart)
{
    Launch();
    Press("home/OnSound");
    Press("home/language");
    Press("language/items/2");
    GoToSettings();
    Press("settings/OnAddPlayer", 2);
    Press("settings/OnAddTime");
    Press("settings/OnHint");
    Press("settings/OnIncreasePlace");
    Press("settings/OnBack");

    // Starts again from what was saved. Players went from 3 to 5, the time from 5 to 6 and the
    // locations from 5 to 6, and German must also shape the label for the minutes.
    Launch();
    EXPECT_EQ(SoundManager::Instance()->GlobalVolume(), 0);
    EXPECT_EQ(phone->Text("home/languageTitle"), "Deutsch");
    GoToSettings();
    EXPECT_EQ(phone->Text("settings/playerCountLabel"), "5");
    EXPECT_EQ(phone->Text("settings/timeLabel"), "6 Min.");
    EXPECT_EQ(phone->Text("settings/locationLabel"), "6");
}

TEST_F(Home, TheSoundSwitchTurnsAnyVolumeOffAndThenFullOn)
{
    Launch();
    Game().SetFloatSetting("SoundVolume", 0.5);
    // The saved volume is picked up at the start, and the button has to be looked up after this
    // launch, as it belongs to the new screen.
    Launch();
    const auto* sound = qobject_cast<State2Button*>(phone->Node("home/soundButton"));
    // Each state is checked before the press that leads to the next. Half volume counts as on, and
    // switching off and on again gives 1, not the earlier 0.5. The default of -1 below would
    // reveal a value that was never saved.
    const std::pair<bool, float> states[] = {{true, 0.5f}, {false, 0}, {true, 1}};
    for (const auto& [on, volume] : states) {
        EXPECT_EQ(sound->isEnabled(), on);
        EXPECT_EQ(SoundManager::Instance()->GlobalVolume(), volume);
        EXPECT_EQ(Game().GetFloatSetting("SoundVolume", -1), volume);
        Press("home/OnSound");
    }
}

TEST_F(Home, RateOpensTheGamesStorePageAndStays)
{
    Launch();
    Press("home/OnRate");
    EXPECT_THAT(phone->recorded.urls, ElementsAre("market://details?id=org.coverstory.game"));
    EXPECT_THAT(phone->events, Contains("rate"));
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
}

TEST_F(Home, WithoutOnlinePlayThereIsNoModeScreen)
{
    // Without the mode screen, Play leads straight to the settings and Back from there leads home.
    assets.PatchConfig({{"multiplayer", {{"enabled", false}}}});
    Launch();
    Press("home/OnPlay");
    Press("settings/OnBack");
    phone->Await("home");
}

TEST_F(Home, WearsItsHalloweenLookWhenThatModeIsSaved)
{
    Launch();
    // The first launch only provides a game to save the mode with; the picture is chosen when the
    // home screen is built again.
    Game().SetIntSetting("LastSavedMode", 1);
    Launch();
    EXPECT_EQ(qobject_cast<ImageNode*>(phone->Node("home/guys"))->GetSprite()->name, "home_guys_halloween");
}

TEST_F(Home, TenTapsOnTheVersionOpenTheLog)
{
    Launch();
    Press("home/OnButtonClick", 10);
    Press("DebugPopup/close");
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
}

TEST_F(Home, IsNeverReachedWithDamagedContentAndTheSplashScreenSaysSoInThePlayersLanguage)
{
    options.culture = "ru";
    // The second damage is to the Russian texts, so English stands in.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"content/category.json", "[]", "Игра не запустилась", "Empty local category list."},
        {"content/localizations_ru.json", R"({"splash.failure":)", "The game could not start", "parse error"},
    };
    for (const auto& [file, damage, text, why] : cases) {
        assets.Write(file, damage);
        // Starts the phone directly, since this start is meant to end on the splash screen and
        // never reach home.
        phone.emplace(options);
        Advance(1);
        EXPECT_THAT(phone->Screens(), ElementsAre("splash"));
        EXPECT_THAT(phone->Text("splash/failure"), HasText(text));
        // Takes the error out of the record while checking that it is the only one.
        EXPECT_THAT(std::exchange(phone->recorded.errors, {}), ElementsAre(HasText(why)));
        // Takes the damage away again, so the next case meets only its own.
        QFile::remove(assets.Folder() + '/' + file);
    }
}

TEST_F(Home, TheWindowCanBeResizedRightAfterAListIsRebuilt)
{
    Launch();
    for (int width = 400; width < 440; width += 5) {
        Press("home/language");
        // Runs the deletions that were put off until later, so the old list entries are really
        // gone when the size changes. Anything that still pointed to them would be used in the
        // next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Widths run from 400 to 435 in steps of 5, and the height changes with every pass: 800
        // for even widths, 600 for odd ones.
        Stage::Instance()->Window().contentItem()->setSize(QSizeF(width, width % 2 ? 600 : 800));
        Press("language/Dismiss");
    }
    phone->Await("home/OnPlay");
}

using Rules = GameTest;

TEST_F(Rules, BackKeepsThePageAndReadingToTheEndStartsOver)
{
    Launch();
    const std::vector<GameDataRules> pages = Game().gameData.GetRules();
    Press("home/OnRules");
    // Two presses lead from page 0 to 2, two swipes to 4 and the swipe back to 3, where Back
    // leaves the rules. That is five page turns.
    Press("rules/OnNext", 2);
    phone->Swipe("rules/scroll", "left");
    phone->Swipe("rules/scroll", "left");
    phone->Swipe("rules/scroll", "right");
    Press("rules/OnBack");

    Press("home/OnRules");
    phone->Await("rules");
    EXPECT_EQ(phone->Text("rules/subtitleLabel"), pages[3].subtitle);
    // From page 3, eight presses reach the last page and the ninth leaves, so only eight more
    // whooshes are heard. Reading to the end also resets the page to 0.
    Press("rules/OnNext", 9);
    Press("home/OnRules");
    phone->Await("rules");
    EXPECT_EQ(phone->Text("rules/titleLabel"), pages[0].title);
    EXPECT_EQ(phone->recorded.sounds.count("whoosh"), 5 + 8);
}

using SettingsScreen = GameTest;

TEST_F(SettingsScreen, KeepsEveryValueInsideItsBounds)
{
    Launch();
    // Saves values outside the bounds, so the screen has to correct what it loads and not only
    // what its buttons change.
    Game().SetIntSetting("Time", 45);
    Game().SetIntSetting("PlayerCount", 99);
    Game().SetIntSetting("SpyCount", 99);
    Game().SetIntSetting("AvailableLocationsCount", -1);
    Launch();
    GoToSettings();
    // The location buttons cannot be pressed while the hint is off, and the tap reports this by
    // throwing.
    EXPECT_THROW(phone->Tap("settings/OnIncreasePlace"), std::runtime_error);
    Press("settings/OnHint");

    // The counts overshoot on purpose: 31 steps down from 30 minutes stop at 1, and 16 steps up
    // from 5 locations stop at 20. The row with 0 presses only reads the label, showing that the
    // spies fell from 10 to 3 along with the players.
    const std::tuple<QString, int, QString, QString> steps[] = {
        {"OnAddTime", 1, "timeLabel", "30 min"},        {"OnDecreaseTime", 31, "timeLabel", "1 min"},
        {"OnAddPlayer", 1, "playerCountLabel", "10"},   {"OnAddSpy", 1, "spyCountLabel", "10"},
        {"OnDeletePlayer", 9, "playerCountLabel", "3"}, {"OnAddSpy", 0, "spyCountLabel", "3"},
        {"OnDeleteSpy", 4, "spyCountLabel", "1"},       {"OnDecreasePlace", 1, "locationLabel", "5"},
        {"OnIncreasePlace", 16, "locationLabel", "20"},
    };
    for (const auto& [button, times, label, text] : steps) {
        Press("settings/" + button, times);
        EXPECT_EQ(phone->Text("settings/" + label), text) << qPrintable(button);
    }
    EXPECT_TRUE(phone->Shows("settings/players/2"));
    EXPECT_FALSE(phone->Shows("settings/players/3"));
}

class LocationScreen : public GameTest {
protected:
    LocationScreen()
    {
        Launch();
        GoToLocations();
    }

    QString Count(const QString& tile) const { return phone->Text("selectLocations/" + tile + "/innerLocations"); }
    // Asks whether the button offers a point to press, without pressing it.
    bool CanStart() const { return phone->PressPoint(phone->Node("selectLocations/OnNext")).has_value(); }
};

TEST_F(LocationScreen, TheAllLocationsTileSwitchesEverythingAndFollowsThePacks)
{
    const QString everything = QString("%1/%1").arg(Game().Locations().size());
    EXPECT_EQ(Count("packItems/0"), "12/12");
    Press("selectLocations/allLocationsPackButton");
    EXPECT_EQ(Count("allLocationsPackButton"), everything);
    // Switching off a single pack is enough to uncheck the tile for all, and switching it on again
    // completes the set.
    Press("selectLocations/packItems/7");
    EXPECT_FALSE(Game().AllLocationsPack()->isChecked);
    Press("selectLocations/packItems/7");
    EXPECT_EQ(Count("allLocationsPackButton"), everything);

    // It has no inside, so a long press ends as a tap.
    phone->Hold("selectLocations/allLocationsPackButton", 1);
    EXPECT_EQ(Count("packItems/0"), "0/12");
    EXPECT_FALSE(CanStart());
    // The rule holds in the game too, not only in the button: with nothing checked no round
    // starts.
    EXPECT_FALSE(Game().StartGame());
}

TEST_F(LocationScreen, ALongPressEntersAPackWhoseOneCheckedLocationIsPlayed)
{
    // Switches off the pack that is checked by default, so that the one location chosen below is
    // the only one in play.
    Press("selectLocations/packItems/0");
    phone->Hold("selectLocations/packItems/4", 0.55);
    Advance(0.4);
    // Both taps come while the pack is still being entered and must be ignored. A tap that counted
    // would show a check mark, or leave the pack before location 11 can be pressed.
    phone->Tap("selectLocations/packLocationItems/0");
    phone->Tap("selectLocations/OnBack");
    EXPECT_FALSE(phone->Shows("selectLocations/packLocationItems/0/checkmark")) << "taken while still entering";

    Advance(0.2);
    Press("selectLocations/packLocationItems/11");
    const QString chosen = phone->Text("selectLocations/packLocationItems/11/title");
    // A refresh of the screen must neither leave the pack nor lose the choice.
    EventBus::Trigger("UpdateActiveControllerUIEvent");
    Press("selectLocations/OnBack");
    phone->Await("selectLocations/OnNext");
    EXPECT_EQ(Count("packItems/4"), "1/12");

    Press("selectLocations/OnNext");
    // Spies get an empty location, and everyone else the only one that could be drawn.
    for (const Card& card : DealCards())
        EXPECT_EQ(card.location, card.isSpy ? "" : chosen);
}

TEST_F(LocationScreen, SelectAllGivesWayToTheExitButton)
{
    phone->Hold("selectLocations/packItems/1", 1.2);
    Press("selectLocations/OnSelectAllLocations");
    EXPECT_FALSE(phone->Shows("selectLocations/selectAllButton"));
    Press("selectLocations/OnExitPack");
    phone->Await("selectLocations/OnNext");
    EXPECT_EQ(Count("packItems/1"), "12/12");
    // Holding on after the pack has opened must not log the long press again.
    EXPECT_EQ(phone->events.count("on_longpress_pack"), 1);
}

} // namespace
