// A second run of this very test saves without pause, and is killed at a random moment.

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/StartupFixture.h"
#include "foundation/config/AppConfigManager.h"
#include "foundation/saves/SaveLoadManager.h"
#include "robustness/RobustnessTest.h"

#include <QProcess>
#include <QThread>

namespace {

// If this variable is set, the process is the victim, and its value is the data folder to save
// into.
constexpr auto VictimFolder = "ROBUSTNESS_VICTIM_FOLDER";
constexpr int Patience = 60'000;

// Long enough to take several writes.
QString Ballast()
{
    return QString(100'000, 'x');
}

// Each generation number goes into three stores, and each store also carries the ballast. The
// parent reads the numbers to see how far the victim got, and the ballast to see that no text was
// cut short.
class KilledWhileSavingTest : public StartupFixture {
protected:
    static std::optional<AppConfig> Parse(const QByteArray& text)
    {
        return AppConfigManager::Instance()->ParseStoredConfig(text);
    }

    // The stores are written one after another, so a kill can leave the snapshot at 8 while the
    // save file and the settings are still at 7.
    void SaveEverything(int generation) const
    {
        const RuStoreLocalContent::FileTexts texts{{"category.json", Categories},
                                                   {"localizations_en.json", ToText({{"hello", Ballast()}}).toUtf8()}};
        const RuStoreLocalContent::Payload payload{.config = ConfigFile(generation), .resources = texts};
        RuStoreLocalContent::Create(payload, Definitions(), Parse, 0).Save(RuStoreLocalContent::CachePath());
        SaveLoadManager::Save(Json{{"generation", generation}, {"ballast", Ballast()}}, "record");
        Preferences::Instance()->SetString("Ballast", Ballast());
        Preferences::Instance()->SetInt("Generation", generation);
        Step();
    }

    // The generation that a launch finds in the snapshot, the save file and the settings.
    std::array<int, 3> LaunchAndRead()
    {
        Launch();
        EXPECT_THAT(recorded->warnings, IsEmpty());
        // Comparing the whole ballast catches a half-written text even where the generation reads
        // well.
        EXPECT_TRUE(Greeting() == Ballast() && Preferences::Instance()->GetString("Ballast") == Ballast());
        return {AppConfigManager::Instance()->Config()->latestContentVersion,
                SaveLoadManager::Load<Json>("record").value().at("generation"),
                Preferences::Instance()->GetInt("Generation")};
    }

    // Prints the number of each generation that is wholly saved.
    [[noreturn]] void BeTheVictim()
    {
        options.dataFolder = qEnvironmentVariable(VictimFolder);
        Launch();
        // Counting goes on from the settings that the last victim left, so the numbers grow from
        // round to round and old data cannot pass for new.
        for (int generation = Preferences::Instance()->GetInt("Generation", BuiltInVersion) + 1;; ++generation) {
            SaveEverything(generation);
            // The line must be flushed: text still in the buffer would die with the process, and
            // the parent waits for it. It is printed before the next generation begins, so at most
            // one generation is unreported.
            std::cout << "saved " << generation << std::endl;
        }
    }

    // Gives the last generation that the victim reported.
    int RunAndKillVictim(int microseconds) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(VictimFolder, data.path());
        // It gets no chance to remove its own temporary folders.
        environment.insert("TMPDIR", data.path());
        QProcess victim;
        victim.setProcessEnvironment(environment);
        // Errors go to the parent's own error stream, so the text parsed below is standard output
        // alone.
        victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        victim.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=KilledWhileSavingTest.LosesNothingThatWasSaved"});

        QString output;
        // The random delay starts after the first report, so the kill lands among the saves and
        // not in the launch.
        while (!output.contains("saved ")) {
            if (!victim.waitForReadyRead(Patience))
                throw std::runtime_error("The victim saved nothing: " + output.toStdString());
            output += victim.readAll();
        }
        QThread::usleep(microseconds);
        victim.kill();
        victim.waitForFinished(Patience);
        // What was still in the pipe counts too. From "saved 7", "saved 8" the last section gives
        // 8.
        return (output + victim.readAll()).section("saved ", -1).toInt();
    }
};

TEST_F(KilledWhileSavingTest, LosesNothingThatWasSaved)
{
    if (qEnvironmentVariableIsSet(VictimFolder))
        BeTheVictim();

    QRandomGenerator random(Seed());
    for (int round = 0; round < Steps(15); ++round) {
        // The parent's engine from the previous launch has to go first, as the victim works in the
        // same folder.
        engine.reset();
        const int saved = RunAndKillVictim(random.bounded(100'000));
        // If 7 was the last report, the victim died while saving 8 or just before reporting it, so
        // each store may hold 7 or 8, independently of the others.
        ASSERT_THAT(LaunchAndRead(), Each(testing::AnyOf(saved, saved + 1)));
    }
}

} // namespace
