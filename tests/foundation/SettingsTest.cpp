/*
 * Checks that the settings choose the live or the trial addresses by environment and are loaded
 * once per engine start.
 */
#include "foundation/settings/ToolsManager.h"
#include "support/SceneTest.h"

namespace {

using BuildSettings = SceneTest;

TEST_F(BuildSettings, AreLoadedOnceARunAndChooseAddressesByEnvironment)
{
    // Environment 0 selects the production addresses, and both 1 and the arbitrary 7 select the
    // others.
    for (const auto& [environment, servers] : {std::pair(0, QString("live")), {1, "trial"}, {7, "trial"}}) {
        assets.Patch("ToolsSettings.json",
                     {{"Environment", environment},
                      {"ProductionBaseURL", "live/api"},
                      {"NonProdBaseURL", "trial/api"},
                      {"AndroidProductionConfigURL", "live/config"},
                      {"AndroidNonProdConfigURL", "trial/config"}});
        StartEngine();

        EXPECT_EQ(ToolsManager::Settings()->BaseURL(), servers + "/api");
        EXPECT_EQ(ToolsManager::Settings()->ConfigURL(), servers + "/config");
        // Settings() has been called twice by now, so a single line proves that the second call
        // reused the first result.
        EXPECT_EQ(recorded->log.count("Loading tools settings..."), 1);
    }
}

} // namespace
