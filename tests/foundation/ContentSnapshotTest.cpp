/*
 * Checks how a saved content snapshot takes part in startup: it becomes active at launch, while a
 * background refresh may replace the file for the following launch. The tests arrange the snapshot
 * file and the answers of the two servers first, then launch through StartupFixture and judge by
 * Greeting(), the log and the bytes left at `path`. Version numbers carry the meaning: 2 is built
 * in, 3 is saved and 4 is published. The last tests call RuStoreLocalContent directly, with Parse
 * and Definitions() as its inputs.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/StartupFixture.h"
#include "support/Await.h"

namespace {

using Payload = RuStoreLocalContent::Payload;

class ContentSnapshot : public StartupFixture {
protected:
    static constexpr const char* TablePath = "/content/localizations_en.json";

    // Goes through the AppConfigManager instance, so a test that hands Parse on has to call Wake
    // or Launch beforehand.
    static std::optional<AppConfig> Parse(const QByteArray& text)
    {
        return AppConfigManager::Instance()->ParseStoredConfig(text);
    }

    // The configuration and both resources are embedded as strings of JSON text, not as nested
    // objects. Their quotes are therefore escaped in the result, and the replacements in
    // AnUnfitSnapshotGivesWayToTheBuiltInContent depend on that.
    QByteArray Snapshot(int version, const QString& greeting) const
    {
        const Json files = {{"category.json", Categories}, {"localizations_en.json", ToText({{"hello", greeting}})}};
        return ToText({{"schema", 1}, {"config", QString(ConfigFile(version))}, {"resources", files}}).toUtf8();
    }

    // Sets all three answers anew, so it also restores files that an earlier case has broken. The
    // greeting "published" tells this content from "saved" and "built-in".
    void Publish(int version)
    {
        configServer.Serve(ConfigPath, ConfigFile(version));
        contentServer.Serve("/content/category.json", Categories);
        contentServer.Serve(TablePath, R"({"hello":"published"})");
    }

    // Launches from a good snapshot, which must be active at once, and still be on the disk after the refresh.
    void ExpectRefreshToFail(const std::function<bool()>& awaitEnd)
    {
        // Written again on every call, so that each failure starts from the same version 3, which
        // is above the built-in 2 and below the published 4.
        Files::Write(path, Snapshot(3, "saved"));
        Launch();
        EXPECT_EQ(Greeting(), "saved");
        // Has to come before the file is read: until the refresh has ended, an unchanged file
        // proves nothing.
        EXPECT_TRUE(awaitEnd());
        EXPECT_EQ(Files::Read(path), Snapshot(3, "saved"));
    }

    void ExpectRefreshToFail(const QString& line)
    {
        // Many cases share this helper, so the trace names the awaited line when one of them
        // fails.
        SCOPED_TRACE(line.toStdString());
        ExpectRefreshToFail([&] { return AwaitLog(line); });
    }

    const QString path = data.filePath("googleplay-content-snapshot-v1.json");
};

TEST_F(ContentSnapshot, NewerContentIsSavedForTheNextLaunchOnly)
{
    Files::Write(path, Snapshot(3, "saved"));
    // A leftover of an interrupted write must neither stop the new save nor survive it.
    Files::Write(path + ".pending", "left by a crash");
    Publish(4);
    Launch();

    ASSERT_TRUE(AwaitLog("[GooglePlayStartup] update_saved_for_next_launch version=4"));
    // The file already holds version 4 here, yet the running game keeps the content it started
    // with, so texts and configuration cannot change under it.
    EXPECT_EQ(Greeting(), "saved");
    EXPECT_EQ(AppConfigManager::Instance()->Config()->latestContentVersion, 3);
    EXPECT_EQ(Files::Read(path), Snapshot(4, "published"));
    EXPECT_FALSE(Files::Exists(path + ".pending"));

    // This launch reads the file saved a moment ago, and with it ContentVersion moves to 4.
    Launch();
    EXPECT_EQ(Greeting(), "published");
    EXPECT_EQ(Preferences::Instance()->GetInt("ContentVersion"), 4);
}

TEST_F(ContentSnapshot, TheSameVersionBringsItsSwitchesButNoFiles)
{
    // With no snapshot on the disk, the active content is the built-in version 2. The server
    // offers the same version with "news" changed from {} to {"enabled":true}, so the saved
    // snapshot can reuse the active files, and contentServer gets no request.
    configServer.Serve(ConfigPath, ConfigFile(BuiltInVersion, {{"news", {{"enabled", true}}}}));
    Launch();
    ASSERT_TRUE(AwaitLog("update_saved_for_next_launch version=2"));
    EXPECT_FALSE(AppConfigManager::IsEnabled(&AppConfig::news));

    Launch();
    EXPECT_TRUE(AppConfigManager::IsEnabled(&AppConfig::news));
    EXPECT_EQ(Greeting(), "built-in");
    EXPECT_THAT(contentServer.requests, IsEmpty());
}

TEST_F(ContentSnapshot, AFailedRefreshLosesNothing)
{
    // Nothing has been served at ConfigPath yet, hence the 404.
    ExpectRefreshToFail("[GooglePlayStartup] background_config_unavailable http=404");

    configServer.Serve(ConfigPath, "<html>");
    ExpectRefreshToFail("AppConfigManager: failed loading from cache");

    // The configuration is now valid and newer, but one of the two content files is absent. A
    // partial set must not replace the snapshot.
    Publish(4);
    contentServer.Answer(TablePath, {.status = 404});
    ExpectRefreshToFail("[GooglePlayStartup] background_content_incomplete http=404");

    // This file does arrive, so the refresh gets past the download and ends at the check of the
    // content.
    contentServer.Serve(TablePath, "<html>");
    ExpectRefreshToFail("[GooglePlayStartup] background_snapshot_rejected type=JsonError");

    // Restores the table, so that writing is the one step left to fail. The directory made next
    // occupies the name of the temporary file.
    Publish(4);
    QDir().mkdir(path + ".pending");
    ExpectRefreshToFail("background_snapshot_rejected type=FileError");

    // The configuration itself is fine but sends the refresh to a server with an untrusted
    // certificate. No HTTP answer comes about, which is logged as status 0.
    const TestHttpServer impostor(TestHttpServer::Scheme::UntrustedHttps);
    configServer.Serve(ConfigPath, ConfigFile(4, {{"contentUrl", impostor.Url()}}));
    ExpectRefreshToFail("background_content_incomplete http=0");

    // Replaces the configuration address that the fixture's constructor put in the settings; the
    // next launch reads it.
    assets.Patch("ToolsSettings.json", {{"AndroidProductionConfigURL", TestHttpServer::UnreachableUrl()}});
    ExpectRefreshToFail("background_config_unavailable http=0");
}

TEST_F(ContentSnapshot, ASlowServerIsGivenUpAfterThreeSeconds)
{
    for (const auto& [server, file] : {std::pair(&configServer, ConfigPath), {&contentServer, TablePath}}) {
        // Comes first in each round to lift the stall of the round before: the table can be
        // requested only once the configuration is answered again.
        Publish(4);
        server->Stall(file);
        ExpectRefreshToFail([&] {
            // The clock may move only after the request has reached the server; otherwise the time
            // could pass before the request's time-out has begun.
            EXPECT_TRUE(ServeUntil([&] { return server->RequestedPaths().contains(file); }));
            // Brackets the limit of three seconds: nothing is logged at 2.9, and the failure is
            // there at 3.1.
            Advance(2.9);
            EXPECT_THAT(recorded->log, Not(Contains(HasText("http=0"))));
            Advance(0.2);
            return recorded->log.last().endsWith("http=0");
        });
    }
}

TEST_F(ContentSnapshot, AnOlderOrInsecureConfigurationEndsTheRefreshSilently)
{
    Files::Write(path, Snapshot(3, "saved"));
    // Leaves out managerConfigurator, so the game does not drive the startup, and the refresh
    // below is called by hand.
    Wake("AppConfigManager {}");
    const auto active = RuStoreLocalContent::Read(path, Definitions(), Parse, 0).value();
    // Drops what waking has logged, so that the final check covers the two refreshes alone.
    recorded->log.clear();

    // Version 2 is older than the active 3. Version 4 is newer, but its contentUrl points at the
    // server that was not made with Scheme::Https.
    for (const QByteArray& config : {ConfigFile(2), ConfigFile(4, {{"contentUrl", configServer.Url()}})}) {
        configServer.Serve(ConfigPath, config);
        Await(RuStoreLocalContent::Refresh(configServer.Url("/config"), "appconfig_android.json", active, Definitions(),
                                           Parse, path));
    }
    EXPECT_THAT(configServer.RequestedPaths(), ElementsAre(ConfigPath, ConfigPath));
    EXPECT_THAT(recorded->log, IsEmpty());
    EXPECT_EQ(Files::Read(path), Snapshot(3, "saved"));
}

TEST_F(ContentSnapshot, AnUnfitSnapshotGivesWayToTheBuiltInContent)
{
    const QByteArray good = Snapshot(3, "saved");
    // Well-formed brackets, 100,000 levels deep, which could exhaust the stack of a parser that
    // recurses without a limit.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    // Covers a cut file, wrong JSON types, excessive depth and a version below the built-in one.
    // The two replacements put the deep text inside an embedded string, so the envelope still
    // parses and the nested text has to be refused on its own.
    const QByteArray unfit[] = {
        good.first(good.size() / 2),
        "",
        "null",
        "[]",
        "{}",
        R"({"config":7,"resources":{}})",
        R"({"resources":[]})",
        deep,
        QByteArray(good).replace(R"([{\"local_id\":\"pack\"}])", deep),
        QByteArray(good).replace(R"(\"saved\")", deep),
        Snapshot(BuiltInVersion - 1, "saved"),
    };
    for (const QByteArray& snapshot : unfit) {
        // Gives the index of the case. It works because the loop variable is a reference into the
        // array; a copy would have an unrelated address.
        SCOPED_TRACE(&snapshot - unfit);
        Files::Write(path, snapshot);
        Launch();
        EXPECT_EQ(Greeting(), "built-in");
        // Asks for exactly one warning per launch, so a bad snapshot may not cause further
        // complaints.
        EXPECT_THAT(recorded->warnings, ElementsAre(HasText("[GooglePlayStartup] local_snapshot_rejected type=")));
        EXPECT_TRUE(Files::Exists(path));
    }
}

TEST_F(ContentSnapshot, TheLocalCacheSwitchIgnoresSnapshotAndServer)
{
    assets.Patch("ToolsSettings.json", {{"useLocalCache", true}});
    Files::Write(path, Snapshot(3, "saved"));
    Launch();
    EXPECT_EQ(Greeting(), "built-in");

    // Acts as a marker: a request made by the launch would stand before "/later" in the server's
    // list.
    Await(HttpClient::Instance()->Get(configServer.Url("/later")));
    EXPECT_THAT(configServer.RequestedPaths(), ElementsAre("/later"));
}

TEST_F(ContentSnapshot, EachCheckNamesWhatIsWrong)
{
    Wake();
    const auto with = [](const QByteArray& config, const QByteArray& categories) {
        return Payload{1, config, {{{"category.json", categories}, {"localizations_en.json", "{}"}}}};
    };
    const auto fails = [](const char* message) {
        return testing::ThrowsMessage<InvalidDataError>(testing::StrEq(message));
    };
    const QByteArray config = ConfigFile(2);
    // Apart from the missing payload, each case spoils one part of an otherwise fit payload, so
    // the message can be traced to that part. An identity of a single space counts as missing.
    const std::pair<std::optional<Payload>, const char*> cases[] = {
        {std::nullopt, "Invalid local content envelope."},
        {Payload{2, config, with(config, Categories).resources}, "Invalid local content envelope."},
        {with("", Categories), "Invalid local content configuration."},
        {with(ConfigFile(2, {{"news", nullptr}}), Categories), "Invalid local content configuration."},
        {with(ConfigFile(2, {{"contentUrl", "http://a.example"}}), Categories), "Invalid local content configuration."},
        {with(config, ""), "Incomplete local content."},
        {with(config, "null"), "Invalid local content resource."},
        {with(config, "[]"), "Empty local category list."},
        {with(config, R"([{"local_id":"a"},null])"), "Null local content row."},
        {with(config, R"([{"local_id":"a"},{"local_id":" "}])"), "Missing category identity."},
    };
    for (const auto& [payload, message] : cases)
        EXPECT_THAT([&] { RuStoreLocalContent::Create(payload, Definitions(), Parse, 2); }, fails(message));

    // The scheme of the address is compared without regard to case. The same payload then fails
    // with no definitions, which shows that an empty list is itself an error.
    const Payload fit = with(ConfigFile(2, {{"contentUrl", "HTTPS://a.example"}}), Categories);
    EXPECT_NO_THROW(RuStoreLocalContent::Create(fit, Definitions(), Parse, 2));
    EXPECT_THAT([&] { RuStoreLocalContent::Create(fit, {}, Parse, 2); }, fails("Local content is not ready."));
}

} // namespace
