#include "engine/events/EventBus.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "game/screens/UIManager.h"
#include "support/GameTest.h"

namespace {

// Writes every bus event into the log, so that the log tells the whole start-up in order.
class BusInTheLog : public IGameEventListener {
public:
    BusInTheLog() { EventBus::StartListening(this); }
    void OnGameEvent(const GameEvent& event) override { Log::Info("bus " + event.EventName); }
};

// The lines of the start-up steps, from every other line of the log.
QStringList Steps(const QStringList& log)
{
    static const QStringList starts{"bus ",
                                    "AnalyticsManager: LogEvent",
                                    "AppConfigManager: ",
                                    "SetLocale",
                                    "[GooglePlayStartup] local_",
                                    "AccountManager Initialize",
                                    "MainController.GameMode"};
    QStringList steps;
    for (const QString& line : log) {
        if (std::ranges::any_of(starts, [&](const QString& start) { return line.startsWith(start); }))
            steps.append(line);
    }
    return steps;
}

using StartUp = GameTest;

TEST_F(StartUp, TakesItsStepsInOrderWithinTheFirstFrame)
{
    options.isDevelopmentBuild = true;
    assets.Patch("ToolsSettings.json", {{"TargetFrameRate", 30}});
    const BusInTheLog bus;
    phone.emplace(options);

    // The objects have woken: the game's controller wrote its defaults, and woke after the app shell.
    EXPECT_EQ(Preferences::Instance()->GetString("Time"), "5");
    EXPECT_EQ(Preferences::Instance()->GetString("GiveRoles"), "1");
    EXPECT_EQ(FrameLoop::Instance()->TargetFrameRate(), 60);

    Step();
    EXPECT_THAT(phone->Screens(), Contains("home"));
    EXPECT_EQ(Preferences::Instance()->GetInt("ContentVersion"), 1);
    EXPECT_THAT(
        Steps(phone->recorded.log),
        ElementsAre("AnalyticsManager: LogEvent app_start", "AppConfigManager: Config from bundle has been loaded",
                    // The first frame.
                    "SetLocale: en", "AnalyticsManager: LogEvent locale_selected",
                    // One physics step later, the built-in configuration.
                    "[GooglePlayStartup] local_config_ready", "AppConfigManager: FetchCompleted",
                    // The game's hook: content first, and the home screen on it.
                    "[GooglePlayStartup] local_content_ready version=1", "bus ToolsFinishPreparingContent",
                    "bus LocaleChanged", "AnalyticsManager: LogEvent content_ready", "bus FinishPreparingContent",
                    "bus UpdateActiveControllerUIEvent", "MainController.GameMode.Default",
                    // Then the guest account.
                    "AccountManager Initialize"));
}

TEST_F(StartUp, TheOtherScreensFollowTheFirstFrameAndOneNeededSoonerComesAtOnce)
{
    phone.emplace(options);
    Preferences::Instance()->SetString("PlayerCount", "7");
    const auto built = [](const char* screen) {
        return Stage::Instance()->Window().contentItem()->findChild<ViewController*>(screen) != nullptr;
    };
    Step();
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
    EXPECT_FALSE(built("mode"));
    EXPECT_FALSE(built("settings"));

    // As soon as a tap could ask for it: it shows what was saved, and stays.
    UIManager::Move(&UIManager::home, &UIManager::settings);
    phone->Await("settings/OnNext");
    Advance(1);
    EXPECT_THAT(phone->Screens(), ElementsAre("settings"));
    EXPECT_EQ(phone->Text("settings/playerCountLabel"), "7");

    // The rest had their turns meanwhile.
    for (const char* screen : {"mode", "win", "multiplayerLobby"})
        EXPECT_TRUE(built(screen)) << screen;
    phone->Press("settings/OnBack");
    phone->Press("mode/OnSinglePlayer");
    phone->Await("settings/OnNext");
    EXPECT_THAT(phone->Screens(), ElementsAre("settings"));
}

} // namespace
