/*
 * Checks how the engine deals with what lies outside the game: asset paths, the data folder,
 * links, oversized input and the sound card. A test first prepares files, options or environment
 * variables, then calls StartEngine, which has to come after them, and questions the engine's
 * singletons. Warnings, log lines and opened links are read back from the shared recorder. The
 * sound tests go further and inspect the raw bytes that SDL writes to a file in place of a card.
 */
#include "engine/audio/SoundManager.h"
#include "engine/device/Device.h"
#include "engine/nodes/ImageNode.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "support/SceneTest.h"

namespace {

using DeviceServices = SceneTest;

TEST_F(DeviceServices, AResourcePathNeverLeavesTheAssets)
{
    assets.Write("outside.json", "1");
    assets.Write("inner/inside.json", "2");
    // Narrows the assets to the inner folder, so that outside.json is a real file just beyond the
    // border and a null result cannot be due to its absence.
    options.assetFolders = {assets.Folder() + "/inner"};
    StartEngine();

    EXPECT_EQ(Resources::Instance()->LoadText("inside"), "2");
    // The second path leaves the folder and comes back to a file that may be read, yet is refused
    // too. The others climb out, are absolute, or are empty.
    for (const QString& path : QStringList{"../outside", "../inner/inside", assets.Folder() + "/outside", ""})
        EXPECT_EQ(Resources::Instance()->LoadText(path), std::nullopt) << qPrintable(path);
}

TEST_F(DeviceServices, TheDeviceIdBelongsToTheDataFolder)
{
    StartEngine();
    const QString id = Device::Instance()->UniqueIdentifier();
    // Starting again on the same data folder stands for the next run of the app on the same phone.
    StartEngine();
    EXPECT_EQ(Device::Instance()->UniqueIdentifier(), id);

    options.dataFolder = data.filePath("another phone");
    StartEngine();
    EXPECT_NE(Device::Instance()->UniqueIdentifier(), id);
}

TEST_F(DeviceServices, UnreadablePreferencesGiveTheDefaultsAndAWarning)
{
    QFile file(data.filePath("preferences.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Time=9 is well formed and comes before the broken lines. Getting 5 below therefore shows
    // that a damaged file is dropped as a whole, not read up to the damage.
    file.write("[General]\nTime=9\nnot a setting\n[");
    file.close();
    StartEngine();

    EXPECT_EQ(Preferences::Instance()->GetInt("Time", 5), 5);
    EXPECT_THAT(recorded->warnings, ElementsAre(HasText("using the defaults")));
}

TEST_F(DeviceServices, TheLockThatAKilledRunLeftOnThePreferencesIsRemoved)
{
    QFile lock(data.filePath("preferences.ini.lock"));
    // Opening the file for writing is what creates it, empty, before the engine looks at the
    // folder.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    StartEngine();

    EXPECT_FALSE(lock.exists());
}

TEST_F(DeviceServices, AnUnwritableDataFolderGivesAWarningAndPreferencesForTheRun)
{
    // /dev/null is not a directory, so nothing can be created beneath it, whatever rights the
    // tests run with.
    options.dataFolder = "/dev/null/data";
    StartEngine();
    Preferences::Instance()->SetInt("Time", 9);
    Step();

    EXPECT_EQ(Preferences::Instance()->GetInt("Time"), 9);
    EXPECT_THAT(recorded->warnings, ElementsAre(HasText("cannot be written")));
}

TEST_F(DeviceServices, OnlyWebStoreAndMailLinksAreOpened)
{
    StartEngine();
    const QStringList allowed{"https://a.example/", "http://a.example/", "market://details?id=a", "mailto:a@a.example"};
    for (const QString& link : allowed + QStringList{"file:///etc/passwd", "/bin/sh", "javascript:x", "--help", ""})
        UrlOpener::Instance()->Open(link);
    // Comparing the whole list shows that the refused links were left out and that the allowed
    // ones arrived unchanged and in order.
    EXPECT_EQ(recorded->urls, allowed);
}

TEST_F(DeviceServices, JsonTooLargeToReadInTimeIsRefused)
{
    // Builds a well-formed object of 200,001 members, the last added below, so that the refusal is
    // due to size and not to syntax.
    QByteArray text = "{";
    for (int key = 0; key < 200'000; ++key)
        text += '"' + QByteArray::number(key) + "\":0,";
    EXPECT_THROW(ParseJson(text + R"("last":0})"), JsonError);
    // Brackets, colons and escaped quotes inside strings must not be taken for structure: this is
    // a plain array of two strings.
    EXPECT_EQ(ParseJson(R"(["\"[:", "\\"])").size(), 2);
}

TEST_F(DeviceServices, ASliverOfAPictureCoversItsBoxWithoutBeingBlownUp)
{
    Load("ImageNode { width: 320; height: 180 }");
    // To cover a box 320 wide, a picture 1 pixel wide has to grow 320 times, which would make this
    // one 320,000,000 pixels high if it were scaled whole.
    QImage sliver(1, 1'000'000, QImage::Format_RGB32);
    sliver.fill(Qt::red);
    Find<ImageNode>()->SetSprite(Sprite::FromPixels(sliver));
    EXPECT_EQ(Stage::Instance()->CaptureScreenshot().pixelColor(160, 90), Qt::red);
}

class Sound : public SceneTest {
protected:
    // Environment variables belong to the process and outlast the test, so the driver is set back
    // for the tests that follow.
    ~Sound() override { qputenv("SDL_AUDIODRIVER", "dummy"); }

    static int PlayLongClip() { return SoundManager::Instance()->Play(*Resources::Instance()->LoadAudio(LongClip)); }

    // Whether the next half second of what reaches the sound card, after what was already on its way, has any sound.
    bool IsAudible()
    {
        constexpr qint64 HalfSecond = 48000;
        QFile card(data.filePath("card.raw"));
        // Skips half a second that may have been mixed before the last call. With 100,000 bytes in
        // the file, it waits for more than 196,000 and then judges bytes 148,000 to 196,000.
        const qint64 from = card.size() + HalfSecond;
        EXPECT_TRUE(RunUntil([&] { return card.size() > from + HalfSecond; }));
        EXPECT_TRUE(card.open(QIODevice::ReadOnly) && card.seek(from));
        // Silence is written as zero bytes, so a single byte that differs counts as sound.
        return card.read(HalfSecond).count('\0') < HalfSecond;
    }

    static constexpr auto LongClip = "sounds/timer_14sec_before_end";
};

TEST_F(Sound, ReachesTheCardUnlessItIsPausedStoppedOrTurnedDown)
{
    // SDL's disk driver writes the samples to a file. Both variables have to be set before the
    // engine opens the audio.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", data.filePath("card.raw").toLocal8Bit());
    StartEngine();
    SoundManager* sounds = SoundManager::Instance();

    const int id = PlayLongClip();
    // The exempted clip plays on. The empty list further down exempts nothing and so pauses this
    // clip too.
    sounds->PauseAllExcept({id});
    EXPECT_TRUE(IsAudible());
    sounds->PauseAllExcept({});
    EXPECT_FALSE(IsAudible());
    sounds->ResumeAll();
    EXPECT_TRUE(IsAudible());
    sounds->Pause(id);
    EXPECT_FALSE(IsAudible());
    sounds->Resume(id);
    EXPECT_TRUE(IsAudible());
    sounds->StopAll();
    EXPECT_FALSE(IsAudible());
    sounds->SetGlobalVolume(0);
    // StopAll ended the first clip, so a new one is needed to show that the silence now comes from
    // the volume.
    PlayLongClip();
    EXPECT_FALSE(IsAudible());
}

TEST_F(Sound, WithoutACardTheGameIsSilentAndGoesOn)
{
    // SDL has no driver of this name, so opening the audio fails.
    qputenv("SDL_AUDIODRIVER", "none");
    StartEngine();
    const int id = PlayLongClip();
    SoundManager::Instance()->Pause(id);
    // Clips still get fresh, rising ids without a card, so callers can go on pausing and resuming
    // by id.
    EXPECT_GT(PlayLongClip(), id);
    EXPECT_THAT(recorded->log, ElementsAre(HasText("playing silently")));
}

} // namespace
