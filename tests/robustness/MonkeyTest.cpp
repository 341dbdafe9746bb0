/*
 * Lets a monkey press its way through the game under several set-ups, and checks which screens it
 * came across. LetLoose drives the long runs: it relaunches through the function it is given,
 * plays a stretch, walks home and gathers the screens. The expected screen at the end guards
 * against a monkey that got nowhere. The last two tests take fixed paths instead, for one window
 * shape and one start scene.
 */
#include "robustness/RobustnessTest.h"
#include "services/EngagementTest.h"
#include "services/engagement/SupportContent.h"

namespace {

constexpr int StepsBetweenWalksHome = 100;
constexpr int LongLife = 10 * StepsBetweenWalksHome;

class MonkeyTest : public RobustnessTest {
protected:
    // Gives the screens that were seen.
    QSet<QString> LetLoose(int stepsPerLaunch, const std::function<void()>& launch)
    {
        // With 1000 steps per launch the stride is 100, so the monkey walks home ten times in one
        // life; with 50 it is relaunched after each stride. A launch length above 100 should be a
        // multiple of 100: 250 would relaunch only at 500.
        const int stride = std::min(stepsPerLaunch, StepsBetweenWalksHome);
        QSet<QString> seen;
        for (int step = 0; step < Steps(300); step += stride) {
            if (step % stepsPerLaunch == 0) {
                // A new phone has yet to be asked for a rating.
                Quit();
                QFile::remove(data.filePath("preferences.ini"));
                launch();
            }
            monkey->Play(stride);
            monkey->GoHome();
            seen += monkey->screensSeen;
        }
        std::cout << "Seen: " << seen.values().join(' ').toStdString() << std::endl;
        return seen;
    }
};

TEST_F(MonkeyTest, CannotBreakTheGameAsShipped)
{
    EXPECT_THAT(LetLoose(LongLife, [this] { Start(); }), Contains("settings"));
}

TEST_F(MonkeyTest, CannotBreakTheGameWithEveryFeatureOn)
{
    SwitchEveryFeatureOn();
    // One record serves as promoted app, as news and as event, so it carries the fields of all of
    // them.
    const Json record{{"active", true},
                      {"enabled", true},
                      {"name", "app"},
                      {"localized_title", "pack.city.name"},
                      {"start_date", "2030-06-15T12:20"},
                      {"end_date", "2030-06-16"}};
    assets.Patch("content/promo_apps.json", {{"enabled", true}, {"apps", Json::array({record})}});
    assets.Patch("content/promo_googleplay.json", {{"links", {{"app", "https://store.example/"}}}});
    const auto launch = [&] {
        Start();
        // The declarations follow Start() inside the function, so that each launch gets them
        // again.
        EngagementTest::Declare<AppNews>("news", Json::array({record, record}));
        EngagementTest::Declare<AppEvent>("event", Json::array({record}));
    };
    EXPECT_THAT(LetLoose(LongLife, launch), Contains("settings"));
}

TEST_F(MonkeyTest, CannotBreakTheFirstGenerationScenes)
{
    // The menu's Play leaves these scenes for good, so each launch is short.
    const QStringList scenes{"Settings", "Locations", "QuestionsTime", "Menu"};
    // The counter lives outside the function and keeps its value between launches: six launches
    // would show the four scenes and then the first two again.
    int launches = 0;
    const auto launch = [&] {
        const QString scene = scenes[launches++ % scenes.size()];
        assets.Patch("ToolsSettings.json", {{"StartScene", scene}});
        Start(scene);
    };
    EXPECT_THAT(LetLoose(50, launch), Contains("Win"));
}

TEST_F(MonkeyTest, FindsEveryButtonOfARoundInAWideLowWindow)
{
    options.windowSize = {700, 568};
    Start();
    PlayRound();
}

TEST_F(MonkeyTest, NeverSeesHomeOverlapAnotherScreenAfterAStartInTheOldMenu)
{
    assets.Patch("ToolsSettings.json", {{"StartScene", "Menu"}});
    Start("Menu");
    for (const char* button : {"Menu/OnPlay", "settings/OnBack", "mode/OnBack"})
        Press(button);
    // The screens are checked on each of 30 frames, because an overlap could be brief. No screen
    // at all is allowed.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_LE(phone->Screens().size(), 1);
    }
}

} // namespace
