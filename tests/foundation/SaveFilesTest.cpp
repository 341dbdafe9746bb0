/*
 * Checks that saved records reach the disk as compact JSON and that a failed save leaves the
 * previous file whole. The constructor starts the engine and installs the JSON method; one test
 * swaps in a method that breaks off midway.
 */
#include "engine/storage/Files.h"
#include "foundation/saves/KivoToolsJsonSaveMethod.h"
#include "foundation/saves/SaveLoadManager.h"
#include "support/SceneTest.h"

namespace {

using Record = std::map<std::string, QString>;

class SaveFiles : public SceneTest {
protected:
    SaveFiles()
    {
        StartEngine();
        SaveService::Instance()->SetMethod(std::make_unique<KivoToolsJsonSaveMethod>());
    }

    const Record record{{"name", "Шпион"}};
    const QString path = data.filePath("Saves/player");
};

TEST_F(SaveFiles, HoldTheLastRecordAsCompactJsonForTheirOwnerOnly)
{
    EXPECT_FALSE(SaveLoadManager::Load<Record>("player"));
    // The longer record goes first, because remains of it would show if the second save did not
    // replace the whole file.
    SaveLoadManager::Save(Record{{"name", "a much longer earlier name"}}, "player");
    // Loosens the permissions on purpose, to see that the next save restores them.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther);
    SaveLoadManager::Save(record, "player");

    EXPECT_EQ(Files::Read(path), R"({"name":"Шпион"})");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    StartEngine();
    EXPECT_EQ(SaveLoadManager::Load<Record>("player"), record);

    // A damaged file throws, unlike a missing one, which gives an empty result.
    Files::Write(path, R"({"name":)");
    EXPECT_THROW(SaveLoadManager::Load<Record>("player"), JsonError);
}

TEST_F(SaveFiles, SurviveASaveThatBreaksOffMidway)
{
    struct BreaksOff : SaveMethod {
        void Save(const Json&, QIODevice& file) const override
        {
            file.write("{");
            throw FileError("player", "The disk is full.");
        }
    };
    SaveLoadManager::Save(record, "player");

    SaveService::Instance()->SetMethod(std::make_unique<BreaksOff>());
    // The exception ends as a warning inside Save, so the caller carries on.
    SaveLoadManager::Save(Record(), "player");

    EXPECT_THAT(recorded->warnings, ElementsAre(HasText("The disk is full.")));
    EXPECT_EQ(SaveLoadManager::Load<Record>("player"), record);
}

} // namespace
