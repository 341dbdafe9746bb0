#include "robustness/RobustnessTest.h"

#include "engine/desktop/DesktopFirebase.h"
#include "engine/storage/Files.h"
#include "support/TestHttpServer.h"

RobustnessTest::RobustnessTest()
{
    const QString nowhere = TestHttpServer::UnreachableUrl();
    assets.Patch("ToolsSettings.json", {{"ProductionBaseURL", nowhere}, {"AndroidProductionConfigURL", nowhere}});
    assets.Patch("NakamaSettings.json", {{"port", QUrl(nowhere).port()}});
}

void RobustnessTest::Start(const QString& firstScreen)
{
    Quit();
    options.seed = random.generate();
    phone.emplace(options);
    monkey.emplace(*phone, random.generate());
    phone->Await(firstScreen);
}

void RobustnessTest::SwitchEveryFeatureOn() const
{
    for (const char* section : {"news", "ourApps", "analytics", "ratePopup", "events", "censorship", "guestAccount"})
        assets.PatchConfig({{section, {{"enabled", true}}}});
    Files::Write(data.filePath(DesktopFirebase::RemoteConfigFile), R"({"rate_popup_cat_enable_annoying_cat": true})");
}

void RobustnessTest::PlayRound()
{
    monkey->Reach({"questionsTime/OnTap"},
                  {"Dismiss", "OnPlay", "OnSinglePlayer", "Skip", "OnNext", "allLocationsPackButton", "packItems/0",
                   "packItems/1"});
    monkey->Reach({"questionsTime/OnPause"}, {"OnTap"});
    monkey->GoHome();
}
