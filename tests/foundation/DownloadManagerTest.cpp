/*
 * Runs DownloadManager against a local server, a bundle and a cache directory, and checks which
 * source answers, in what order, and what remains in the cache. Launch turns the manager's signals
 * into short texts in `events`, so that a whole exchange can be compared as a list. Time passes
 * through Advance, while ServeUntil lets the network work. The closing tests cover the content
 * address and the limits on remote pictures.
 */
#include "foundation/downloads/DownloadManager.h"
#include "engine/storage/Files.h"
#include "foundation/config/AppConfig.h"
#include "support/Await.h"
#include "support/SceneTest.h"
#include "support/TestHttpServer.h"

#include <QBuffer>

namespace {

using enum DownloadManager::CachingStrategy;

class Downloads : public SceneTest {
protected:
    void Launch(const QString& properties = {})
    {
        StartEngine();
        Load("DownloadManager {" + properties + "}");
        // Every launch loads a new scene, so the pointer and both connections have to be renewed.
        manager = DownloadManager::Instance();
        manager->SetConfigUrl(server.Url("/files"));
        QObject::connect(manager, &DownloadManager::OnDownloadSuccess, [this](const QString&, const auto& resource) {
            // Only a cached reply gets the prefix; a bundled one is recognised by its text
            // "built-in".
            events.append((resource.IsCached ? "cached " : "") + resource.Text());
        });
        QObject::connect(manager, &DownloadManager::OnDownloadFailed, [this] { events.append("failed"); });
        // The fixture outlives its launches, so what the previous case left has to be dropped.
        events.clear();
        server.requests.clear();
    }

    // One attempt at a request whose answer is withheld, up to its time-out.
    void SitOutRequest(int number)
    {
        // Waits for the request first, so that the three seconds cover the whole of its time-out.
        ASSERT_TRUE(ServeUntil([&] { return server.requests.size() == number; }));
        Advance(3);
    }

    // "none" stands for a missing file, and the table of cases uses the same word for its starting
    // state.
    QString Cache(const QString& file) const
    {
        return Files::Exists(data.filePath(file)) ? Files::Read(data.filePath(file)) : "none";
    }

    TestHttpServer server{TestHttpServer::Scheme::Https};
    DownloadManager* manager = nullptr;
    QStringList events;
};

TEST_F(Downloads, EachStrategyUsesTheCacheInItsOwnWay)
{
    // The server has "served" and "both"; the build has "bundled" and "both".
    for (const QString name : {"served", "both"})
        server.Serve("/files/" + name, "new");
    // The cases ask for bare names, while the bundled copies end in .json, so "both" is found as
    // content/both.json.
    for (const QString name : {"bundled", "both"})
        assets.Write("content/" + name + ".json", "built-in");

    // Take CacheRefresh with "bundled" and "old": the cached copy is reported at once, the server
    // has no such file, and the built-in copy is reported next and overwrites the cache. NoCache
    // leaves an existing cache file alone, whereas InvalidateCache removes it even if nothing
    // comes to replace it.
    const struct {
        DownloadManager::CachingStrategy strategy;
        QString file, cacheBefore;
        QStringList events;
        int requests;
        QString cacheAfter;
    } cases[] = {
        {UseBundleCache, "both", "old", {"built-in"}, 0, "built-in"},
        {UseBundleCache, "served", "old", {"failed"}, 0, "old"},
        {UseCache, "both", "old", {"cached old"}, 0, "old"},
        {UseCache, "both", "none", {"new"}, 1, "new"},
        {NoCache, "both", "old", {"new"}, 1, "old"},
        {NoCache, "bundled", "old", {"built-in"}, 1, "old"},
        {InvalidateCache, "both", "old", {"new"}, 1, "new"},
        {InvalidateCache, "nowhere", "old", {"failed"}, 1, "none"},
        {CacheRefresh, "both", "old", {"cached old", "new"}, 1, "new"},
        {CacheRefresh, "both", "none", {"new"}, 1, "new"},
        {CacheRefresh, "bundled", "old", {"cached old", "built-in"}, 1, "built-in"},
        {CacheRefresh, "nowhere", "old", {"cached old", "failed"}, 1, "old"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Without retries a failed request goes straight to the fallback, so no time has to pass.
        Launch("retryCount: 0");
        // The data directory is kept between launches, and a file from an earlier case would pass
        // for this one's cache.
        Files::Delete(data.filePath(each.file));
        if (each.cacheBefore != "none")
            Files::Write(data.filePath(each.file), each.cacheBefore.toUtf8());

        manager->Download(each.file, each.strategy);

        // The comparison with >= lets a surplus event end the wait too, and the next line then
        // reports it.
        EXPECT_TRUE(ServeUntil([&] { return events.size() >= each.events.size(); }));
        EXPECT_EQ(events, each.events);
        EXPECT_EQ(recorded->log.filter("DownloadResource:").size(), each.requests);
        EXPECT_EQ(Cache(each.file), each.cacheAfter);
    }
}

TEST_F(Downloads, EveryDownloadRetriesAfterThreeAndSixSecondsThenFallsBack)
{
    assets.Write("content/slow.json", "built-in");
    server.Stall("/files/slow.json");
    Launch();

    // The second round shows that a new download gets its full number of retries again.
    for (int download = 0; download < 2; ++download) {
        // Has to be renewed because the fallback of the round before stored the built-in copy in
        // the cache.
        Files::Write(data.filePath("slow.json"), "old");
        events.clear();
        server.requests.clear();
        manager->Download("slow.json", CacheRefresh);
        for (const int retry : {1, 2}) {
            SitOutRequest(retry);
            // Stops just short of the retry and then passes it: 2.75 and 3.05 seconds for the
            // first, 5.75 and 6.05 for the second. Each new attempt reports the cached copy again,
            // which is how the retry shows in `events`.
            Advance(3 * retry - 0.25);
            EXPECT_THAT(events, SizeIs(retry));
            Advance(0.3);
            EXPECT_THAT(events, SizeIs(retry + 1));
        }
        // The third attempt is the last one, so its time-out leads to the bundled copy.
        SitOutRequest(3);
        EXPECT_THAT(events, ElementsAre("cached old", "cached old", "cached old", "built-in"));
    }
    EXPECT_THAT(recorded->warnings, Contains("Download failed for slow.json; using bundled resource fallback."));
}

TEST_F(Downloads, ACacheThatCannotBeWrittenDoesNotLoseTheReply)
{
    // A directory under the name of the cache file means that no file can be written there.
    QDir(data.path()).mkdir("blocked");
    server.Serve("/files/blocked", "new");
    Launch();

    manager->Download("blocked", InvalidateCache);

    ASSERT_TRUE(ServeUntil([&] { return !events.isEmpty(); }));
    EXPECT_THAT(events, ElementsAre("new"));
    EXPECT_THAT(recorded->warnings, Contains(HasText("cannot use the cache file")));
}

TEST_F(Downloads, TheAddressFollowsAConfigurationThatHasOne)
{
    Launch();
    AppConfig config;
    // The default configuration has no content address, so the current one must stay. The slash at
    // its end was added by SetConfigUrl, as Launch gives "/files".
    manager->UpdateConfiguration(config);
    EXPECT_EQ(manager->ConfigUrl, server.Url("/files/"));

    config.contentUrl = "https://content.example/v2/";
    manager->UpdateConfiguration(config);
    EXPECT_EQ(manager->ConfigUrl, "https://content.example/v2/");
}

QByteArray Png(int width, int height)
{
    // One bit per pixel keeps even the picture of 5000 by 5000 at about 3 MB in memory.
    QImage image(width, height, QImage::Format_Mono);
    // QImage leaves its pixels uninitialised, so they are set for a repeatable file.
    image.fill(0);
    QBuffer file;
    image.save(&file, "png");
    return file.data();
}

TEST_F(Downloads, RemotePicturesMustBeRealAndOfASensibleSize)
{
    Launch();
    server.Serve("/good", Png(3, 2));
    // Small as a file but with 25 million pixels, so it tests the limit on dimensions. "/heavy" is
    // the reverse: six pixels followed by 9 MiB of zeros.
    server.Serve("/vast", Png(5000, 5000));
    server.Serve("/heavy", Png(3, 2) + QByteArray(9 << 20, '\0'));
    server.Serve("/cut", Png(300, 200).chopped(30));
    server.Serve("/drawing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="2"/>)");
    assets.Write("local.png", Png(3, 2));

    EXPECT_EQ(Await(DownloadManager::DownloadRemoteTexture(server.Url("/good"))).value().pixels.size(), QSize(3, 2));
    // The last address names a real picture on the disk, so it is refused for its scheme and not
    // for its content.
    for (const QString& url : {server.Url("/vast"), server.Url("/heavy"), server.Url("/cut"), server.Url("/drawing"),
                               server.Url("/absent"), "file://" + assets.Folder() + "/local.png"})
        EXPECT_FALSE(Await(DownloadManager::DownloadRemoteTexture(url))) << url.toStdString();
}

} // namespace
