// Whatever has become of the files in the data folder, the game starts and a round can be played.

#include "engine/storage/BuiltInAssets.h"
#include "engine/storage/Files.h"
#include "foundation/content/RuStoreLocalContent.h"
#include "robustness/RobustnessTest.h"

#include <QDir>

namespace {

constexpr auto ConfigFile = "appconfig_android.json";
// The snapshot is saved under this name in the data folder, where the next launch looks for it.
constexpr auto SnapshotFile = "googleplay-content-snapshot-v1.json";

QByteArray BuiltIn(const QString& fileName)
{
    return Files::Read(BuiltInAssetFolder() + "/content/" + fileName);
}

// The built-in content as a snapshot.
Json Snapshot()
{
    // The config and the resources are stored as strings of JSON inside the JSON, so a file can be
    // damaged within while the snapshot around it still parses.
    Json snapshot = {{"schema", 1}, {"config", BuiltIn(ConfigFile).toStdString()}};
    for (const QString& file : QDir(BuiltInAssetFolder() + "/content").entryList({"*.json"}))
        snapshot["resources"][file.toStdString()] = BuiltIn(file).toStdString();
    return snapshot;
}

class MutatedFilesTest : public RobustnessTest {
protected:
    void Save(const QString& fileName, const QByteArray& contents) { Files::Write(data.filePath(fileName), contents); }

    void ExpectPlayable()
    {
        Start();
        PlayRound();
    }

    // Judges by a missing warning, so it means something only after a Start(), and only for that
    // launch.
    bool SnapshotWasTaken() const { return phone->recorded.warnings.filter("local_snapshot_rejected").isEmpty(); }
};

TEST_F(MutatedFilesTest, DamagedSnapshot)
{
    const std::array parts{"", "/config", "/resources/category.json", "/resources/item.json",
                           "/resources/localizations_en.json"};
    for (int round = 0; round < Steps(5); ++round) {
        SCOPED_TRACE(round);
        Json snapshot = Snapshot();
        // The empty pointer is the snapshot itself; the others lead to the text of one file. Five
        // rounds take each part once.
        Json& part = snapshot[Json::json_pointer(parts[round % parts.size()])];
        if (part.is_string())
            part = mutator.Any(ParseJson(part.get<QString>())).toStdString();
        // A file's text has been damaged in place by now, so the snapshot is written out whole. In
        // the other case the damage is done here, to the outer JSON.
        Save(SnapshotFile, part.is_string() ? ToText(snapshot).toUtf8() : mutator.Any(snapshot));
        ExpectPlayable();
    }
}

TEST_F(MutatedFilesTest, SnapshotOfWellFormedNonsense)
{
    const std::pair<const char*, int> editsByFile[] = {{"category.json", 2},  {"product.json", 2},
                                                       {"item.json", 30},     {"role.json", 30},
                                                       {"question.json", 10}, {"localizations_en.json", 200}};
    int taken = 0;
    for (int round = 0; round < Steps(5); ++round) {
        SCOPED_TRACE(round);
        Json snapshot = Snapshot();
        for (const auto& [file, edits] : editsByFile) {
            // About two files in three are changed; the rest keep their built-in text, so good and
            // odd data meet in one snapshot.
            if (random.bounded(3))
                snapshot["resources"][file] = mutator.Values(ParseJson(BuiltIn(file)), edits).toStdString();
        }
        Save(SnapshotFile, ToText(snapshot).toUtf8());
        ExpectPlayable();
        monkey->Play(30);
        taken += SnapshotWasTaken();
    }
    // If every snapshot were refused, the rounds above would have played the built-in content
    // alone and proved nothing.
    EXPECT_GT(taken, 0);
}

TEST_F(MutatedFilesTest, PreferencesAndSaveFiles)
{
    SwitchEveryFeatureOn();
    // This first run makes the game write its own preferences, whose real keys are reused below.
    ExpectPlayable();
    Quit();
    const QByteArrayList lines = Files::Read(data.filePath("preferences.ini")).split('\n')
        + QByteArrayList{"langIndex=1", "RateAttemptsCount=1", "RateSessionCount=1",
                         "RateLastShownDate=2030-06-15T12:00:00.0000000+02:00"};
    // What the file's format takes for typed values.
    const QByteArrayList typed{"@ByteArray(", "@Rect(1 2)", "@Invalid()", "1, 2"};

    for (int round = 0; round < Steps(5); ++round) {
        SCOPED_TRACE(round);
        QByteArray preferences;
        for (const QByteArray& line : lines) {
            const QByteArrayList values{
                QByteArray::number(mutator.OddNumber()), QByteArray::number(mutator.OddNumber()),
                mutator.OddText().toPercentEncoding("{}:/<> "), typed[random.bounded(typed.size())]};
            // "langIndex=1" gives the key "langIndex=". A line without an equals sign gives an
            // empty key, since indexOf returns -1, and is kept as it is, which preserves section
            // headers.
            const QByteArray key = line.left(line.indexOf('=') + 1);
            preferences +=
                (key.isEmpty() || random.bounded(4) == 0 ? line : key + values[random.bounded(values.size())]) + '\n';
        }
        Quit();
        // The first two rounds of each three keep the lines and change the values; the third
        // damages the bytes of the whole file as well.
        Save("preferences.ini", round % 3 == 2 ? mutator.Bytes(preferences) : preferences);
        Save("Saves/GuestSession", mutator.Any({{"sessionId", "abc"}}));
        Save("Saves/username", mutator.Any({{"id", 7}, {"username", "guest_7"}}));
        ExpectPlayable();
    }
}

TEST_F(MutatedFilesTest, APreferenceThatClaimsToBeAListOfTwoThousandMillionTexts)
{
    // The raw literal keeps the backslashes, so the escapes reach the file as text for its reader
    // to decode.
    Save("preferences.ini", R"(Time=@Variant(\0\0\0\v\x7f\xff\xff\xff))");
    Start();
    EXPECT_THAT(phone->recorded.warnings, Contains(HasText("using the defaults")));
}

} // namespace
