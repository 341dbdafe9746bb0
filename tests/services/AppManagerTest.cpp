/*
 * Loads an AppManager into a bare scene and reads back what it does with the launch link, the
 * frame rate and the store page.
 */
#include "services/AppManager.h"

#include "engine/device/Application.h"
#include "support/SceneTest.h"

namespace {

using AppManagerTest = SceneTest;

TEST_F(AppManagerTest, KeepsTheLaunchLinkUntilAnotherArrives)
{
    Load("AppManager {}");
    EXPECT_EQ(AppManager::Instance()->deeplinkURL, "[none]");
    EXPECT_THAT(recorded->log, Not(Contains(HasText("DeepLink"))));

    // Set before StartEngine, so that the second AppManager already finds the link when it loads.
    // A later activation then replaces it.
    options.launchUrl = "coverstory://first";
    StartEngine();
    Load("AppManager {}");
    EXPECT_EQ(AppManager::Instance()->deeplinkURL, "coverstory://first");
    emit Application::Instance()->deepLinkActivated("coverstory://second");
    EXPECT_EQ(AppManager::Instance()->deeplinkURL, "coverstory://second");
}

TEST_F(AppManagerTest, TakesTheFrameRateAndTheStorePageFromTheSettings)
{
    // Patched before the load, at which AppManager takes up the frame rate.
    assets.Patch("ToolsSettings.json", {{"TargetFrameRate", 30}, {"AndroidAppId", "org.example.game"}});
    Load("AppManager {}");
    AppManager::Instance()->OpenStorePage();
    EXPECT_EQ(FrameLoop::Instance()->TargetFrameRate(), 30);
    EXPECT_THAT(recorded->urls, ElementsAre("market://details?id=org.example.game"));
}

} // namespace
