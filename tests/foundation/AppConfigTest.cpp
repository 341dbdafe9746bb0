/*
 * Follows the app's startup from waking the configuration manager to its one finishing signal,
 * under different sources of configuration. Tests set up assets, a cached copy or the test server
 * first, because Wake and Launch read them, and then check which version won and how often startup
 * ended. The configuration may come from the built-in assets, the cached copy or the server.
 * Whatever fails, startup is expected to end exactly once, with an error logged where there is
 * nothing usable.
 */
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/FernetTokens.h"
#include "foundation/StartupFixture.h"

namespace {

using AppConfigExtensions::GetProperty;

// Lets a test choose whether the device is online. The other answers are fixed, as these tests do
// not depend on them.
class Connectivity : public Device {
public:
    QString UniqueIdentifier() const override { return {}; }
    QString Model() const override { return {}; }
    QString OperatingSystem() const override { return {}; }
    QString PlatformName() const override { return {}; }
    QString InterfaceCulture() const override { return {}; }
    QString Culture() const override { return {}; }
    QLocale::Language SystemLanguage() const override { return QLocale::English; }
    bool IsInternetReachable() const override { return isOnline; }
    void KeepScreenAwake() override { }

    bool isOnline = true;
};

class ConfigStartup : public StartupFixture {
protected:
    // Null as long as no configuration has been read.
    static const AppConfig* Config() { return AppConfigManager::Instance()->Config(); }
};

TEST_F(ConfigStartup, FinishesOnceOnTheFirstFrameWithTheBuiltInConfiguration)
{
    // The server never replies, so finishing on the first frame cannot depend on it.
    configServer.Stall(ConfigPath);
    // The second manager must be discarded: "awake" is expected once.
    Wake("AppConfigManager { managerConfigurator: game } AppConfigManager { managerConfigurator: game }");
    // The built-in configuration is already there after waking, while the finishing steps wait for
    // the first frame.
    EXPECT_EQ(Config()->latestContentVersion, BuiltInVersion);
    EXPECT_THAT(game.steps, ElementsAre("awake"));

    Step();
    EXPECT_THAT(game.steps, ElementsAre("awake", "finish", "ToolsFinishPreparingContent"));
    EXPECT_EQ(DownloadManager::Instance()->ConfigUrl, Config()->contentUrl);
    EXPECT_EQ(Preferences::Instance()->GetInt("ContentVersion"), BuiltInVersion);
    EXPECT_THAT(recorded->log,
                ElementsAre("Loading tools settings...", "AppConfigManager: Config from bundle has been loaded",
                            "AppConfig", "[GooglePlayStartup] local_config_ready", "AppConfigManager: FetchCompleted",
                            "[GooglePlayStartup] local_content_ready version=2"));

    // Finishing again, through the manager or the game, must not prepare the content or end the
    // startup a second time.
    AppConfigManager::Instance()->OnFinish();
    game.OnFinish();
    EXPECT_EQ(game.steps.count("ToolsFinishPreparingContent"), 1);
    EXPECT_EQ(startupsEnded, 1);
}

TEST_F(ConfigStartup, EndsAndSaysWhyWithoutAConfigurator)
{
    Wake("AppConfigManager {}");
    Advance(0.1);

    // Startup has to end even here, or the app would wait for it forever.
    EXPECT_EQ(startupsEnded, 1);
    EXPECT_EQ(Config(), nullptr);
    EXPECT_THAT(recorded->errors, ElementsAre(HasText("Unable to get IAppConfigManagerConfigurator")));
}

TEST_F(ConfigStartup, EndsAndSaysWhyWhenTheBuiltInContentIsUnfit)
{
    // Valid JSON, but a list without categories. The content step is then left out and no version
    // is saved, though startup still ends.
    assets.Write("content/category.json", "[]");
    Launch();

    EXPECT_EQ(startupsEnded, 1);
    EXPECT_THAT(game.steps, ElementsAre("awake", "finish"));
    EXPECT_FALSE(Preferences::Instance()->HasKey("ContentVersion"));
    EXPECT_THAT(recorded->errors, ElementsAre(HasText("Empty local category list.")));
}

TEST_F(ConfigStartup, ReadsOnlyTheFirstElementAndKeepsUnknownMembers)
{
    // Asked before any configuration exists, the answer is false and not a crash.
    EXPECT_FALSE(AppConfigManager::IsEnabled(&AppConfig::news));
    // The second element is not even an object, so reading it would fail.
    assets.Write("content/appconfig_android.json", R"([{"data": {"news": {"enabled": true}, "vote": {}, "events": null,
        "guestAccount": {"enabled": true}, "shop": {"sale": {"percent": 30}}}}, "ignored"])");
    Wake();

    EXPECT_TRUE(AppConfigManager::IsEnabled(&AppConfig::news));
    EXPECT_TRUE(AppConfigManager::IsEnabled(&AppConfig::guestAccount));
    // An empty object is present but not enabled, whereas null counts as absent.
    EXPECT_FALSE(AppConfigManager::IsEnabled(&AppConfig::vote));
    EXPECT_FALSE(AppConfigManager::IsEnabled(&AppConfig::events));
    EXPECT_TRUE(Config()->vote && !Config()->events);
    // AppConfig is asked for a path through members it does not know by type: shop, then sale,
    // then percent.
    EXPECT_EQ(GetProperty<int>(*Config(), "shop.sale.percent"), 30);
    EXPECT_TRUE(GetProperty<bool>(*Config(), "news.enabled"));
    // The three paths fail in different ways: a missing member, a step below a number, and an
    // object where an int is wanted.
    for (const char* path : {"absent", "shop.sale.percent.more", "shop.sale"})
        EXPECT_ANY_THROW(GetProperty<int>(*Config(), path)) << path;
}

TEST_F(ConfigStartup, AnUnreadableConfigurationIsLoggedNotRaised)
{
    Wake();
    // "[]" has to stay last, since the check after the loop reads the error that it leaves behind.
    for (const char* text : {"", "{}", "[{}]", "[null]", R"([{"data":[]}])", R"([{"data":{"news":true}}])", "[]"}) {
        recorded->errors.clear();
        EXPECT_FALSE(AppConfigManager::Instance()->ParseStoredConfig(text)) << text;
        EXPECT_THAT(recorded->errors, ElementsAre(HasText("AppConfigManager: failed loading from cache, error: ")));
    }
    EXPECT_THAT(recorded->errors, ElementsAre(HasText("JSON array is empty.")));
}

TEST_F(ConfigStartup, DecryptsTheConfigurationInABuildWithContentEncryption)
{
    // The switch and the key must be in place before Wake, which reads the configuration.
    assets.Patch("ToolsSettings.json", {{"UseContentEncryption", true}, {"ContentEncryptionKey", FernetTokens::Key}});
    assets.Write("content/appconfig_android.json", FernetTokens::Config.token);
    Wake();

    EXPECT_EQ(AppConfigManager::Instance()->ConfigResourceName(), "appconfig_android.bin");
    // The bundled text is returned still encrypted. Decryption happens on the way to Config, which
    // then shows version 7.
    EXPECT_EQ(AppConfigManager::Instance()->BundledConfigText(), FernetTokens::Config.token);
    EXPECT_EQ(Config()->latestContentVersion, 7);
}

class ConfigDownload : public ConfigStartup {
protected:
    // Spoils the built-in configuration, so that whatever a test finds can only have come from the
    // cache or the server.
    ConfigDownload() { assets.Write("content/appconfig_android.json", "unreadable"); }

    // Writes to the file in which a download is stored too, so it has to be called before Wake.
    void Cache(int version) { Files::Write(data.filePath("appconfig_android.json"), ConfigFile(version)); }

    Connectivity device;
};

TEST_F(ConfigDownload, OnlineTheCachedCopyWaitsForTheServers)
{
    Cache(3);
    configServer.Serve(ConfigPath, ConfigFile(4));
    Wake();
    FrameLoop::Instance()->Step();
    // The cached version 3 can be used at once, but while online the startup stays open until the
    // server's version 4 has replaced it.
    EXPECT_EQ(Config()->latestContentVersion, 3);
    EXPECT_EQ(startupsEnded, 0);

    ASSERT_TRUE(ServeUntil([&] { return startupsEnded == 1; }));
    EXPECT_EQ(Config()->latestContentVersion, 4);
}

TEST_F(ConfigDownload, OfflineTheCachedCopyFinishesAtOnceAndStays)
{
    device.isOnline = false;
    Cache(3);
    configServer.Serve(ConfigPath, ConfigFile(4));
    Wake();
    FrameLoop::Instance()->Step();
    EXPECT_EQ(startupsEnded, 1);

    // The download still goes on after startup and is stored for the next run. The running game
    // keeps version 3, so its configuration does not change under it.
    ASSERT_TRUE(ServeUntil([&] { return Files::Read(data.filePath("appconfig_android.json")) == ConfigFile(4); }));
    EXPECT_EQ(Config()->latestContentVersion, 3);
    EXPECT_EQ(startupsEnded, 1);
}

TEST_F(ConfigDownload, EndsWithoutAConfigurationWhenTheServerIsNoHelp)
{
    // The configured URLs below end in a slash, and the name of the configuration file is appended
    // to them.
    configServer.Serve("/garbage/appconfig_android.json", "<html>");
    configServer.Stall("/slow/appconfig_android.json");
    for (const QString& url :
         {TestHttpServer::UnreachableUrl(), configServer.Url("/garbage/"), configServer.Url("/slow/")}) {
        assets.Patch("ToolsSettings.json", {{"AndroidProductionConfigURL", url}});
        Launch();
        // The stalled server yields no error of its own, so time has to pass until the client
        // gives up.
        EXPECT_TRUE(RunUntil([&] { return startupsEnded == 1; })) << url.toStdString();
        EXPECT_EQ(Config(), nullptr);
        EXPECT_THAT(recorded->errors, Contains(HasText("Invalid local content configuration.")));
    }
}

TEST_F(ConfigDownload, WithTheLocalCacheSwitchNeitherCacheNorServerIsAsked)
{
    assets.Patch("ToolsSettings.json", {{"useLocalCache", true}});
    // Leaves a readable copy in place, so a null configuration shows that the cache was passed
    // over and not merely empty.
    Cache(3);
    Launch();

    EXPECT_EQ(startupsEnded, 1);
    EXPECT_EQ(Config(), nullptr);
    EXPECT_THAT(recorded->log, Not(Contains(HasText("DownloadResource:"))));
}

} // namespace
