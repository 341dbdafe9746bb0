/*
 * Checks how string files are merged into one table, which of them are refused, and what a change
 * of language does. LoadFiles writes the given texts as assets and loads a table that lists them,
 * together with the game controller that sets off the reading. Texts are then asked for directly
 * or through LocalizedObject components in a scene.
 */
#include "legacy/screens/language/XmlStringTable.h"

#include "engine/nodes/Button.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/storage/Preferences.h"
#include "game/round/MainController.h"
#include "support/SceneTest.h"

namespace {

class XmlStringTableTest : public SceneTest {
protected:
    // The game controller loads the table when it wakes.
    Localization::LocalizationManager& LoadFiles(const QByteArrayList& files)
    {
        QStringList paths;
        for (const QByteArray& file : files) {
            // The files become file0, file1 and so on, in the given order, which matters because
            // the first text for a key wins.
            paths.append(QString("file%1").arg(paths.size()));
            assets.Write(paths.last() + ".xml", file);
        }
        Load("XmlStringTable { languageFiles: ['" + paths.join("', '") + "'] } MainController { audioClips: [] }");
        return *Localization::LocalizationManager::Instance();
    }
};

} // namespace

TEST_F(XmlStringTableTest, TheFirstTextOfTheCurrentLanguageWins)
{
    // Files join by ID: the two with ID 0 form the current language, so "b" comes from the third
    // file while its "a" is too late. The written \n becomes a line break and inner tags leave
    // their text. "c" exists only under ID 1, and there is no fallback to it.
    const auto& table = LoadFiles({
        R"(<Language ID="1" LANG="Русский"><t key="a">Один</t><t key="c">Три</t></Language>)",
        R"(<Language ID="0" LANG="English"><t key="a">One\n<b>more</b></t><other key="a">Twin</other></Language>)",
        R"(<Language ID="0" LANG="More"><t key="a">Late</t><t key="b">Two</t></Language>)",
    });
    EXPECT_EQ(table.GetText("a"), "One\nmore");
    EXPECT_EQ(table.GetText("b"), "Two");
    EXPECT_EQ(table.GetText("B"), "Undefined");
    EXPECT_EQ(table.GetText("c"), "Undefined");
}

TEST_F(XmlStringTableTest, AFileThatBreaksTheFormatIsSkippedWhole)
{
    const auto& table = LoadFiles({
        "",
        R"(<Texts ID="0" LANG="x"/>)",
        R"(<Language LANG="x"/>)",
        R"(<Language ID="zero" LANG="x"/>)",
        R"(<Language ID="0"/>)",
        R"(<Language ID="0" LANG="x"><t key="a">Half</t><t>No key</t></Language>)",
        R"(<Language ID="0" LANG="x"><t key="a">Cut off</t>)",
        R"(<Language ID="0" LANG="x"><t key="a">Sound</t></Language>)",
    });
    EXPECT_THAT(recorded->errors, testing::AllOf(SizeIs(7), Each(HasText("is skipped"))));
    // The sixth file has a good "a" before its faulty entry. Had that part been kept, the answer
    // would be "Half".
    EXPECT_EQ(table.GetText("a"), "Sound");
}

TEST_F(XmlStringTableTest, ASwitchIsSavedAndReachesOnlyObjectsThatStartAfterIt)
{
    assets.Write("RU/emblem.svg", "<svg/>");
    auto& table = LoadFiles({R"(<Language ID="0" LANG="en"><t key="a">One</t></Language>)",
                             R"(<Language ID="1" LANG="ru"><t key="a">Один</t></Language>)"});
    Load(R"(TextNode { objectName: "early"; LocalizedObject { identifier: "a" } })");
    // Lets the early object start, and so take its text, while English is current.
    Step();

    // A marker value: German has no file here, so the switch must leave it alone. Ukrainian is
    // served by Russian and saves that file's ID, 1.
    Preferences::Instance()->SetInt("PreferedLanguage", 7);
    table.SwitchLanguage(QLocale::German);
    EXPECT_EQ(Preferences::Instance()->GetInt("PreferedLanguage"), 7);
    table.SwitchLanguage(QLocale::Ukrainian);
    EXPECT_EQ(Preferences::Instance()->GetInt("PreferedLanguage"), 1);
    EXPECT_TRUE(MainController::Instance()->IsRussian());
    EXPECT_THAT(recorded->log, testing::IsSupersetOf({"Language: English. ", "Language: Russian. "}));

    Load(R"(TextNode { objectName: "late"; LocalizedObject { identifier: "a" } }
            TextButton { LocalizedObject { identifier: "a" } }
            ImageNode { objectName: "emblem"; source: "emblem"; LocalizedObject {} })");
    Step();
    // The early node keeps its English text, as a switch does not reach objects that have already
    // started.
    EXPECT_EQ(Find<TextNode>("early")->Text(), "One");
    EXPECT_EQ(Find<TextNode>("late")->Text(), "Один");
    EXPECT_EQ(Find<Button>()->property("label").value<TextNode*>()->Text(), "Один");
    EXPECT_THAT(Find<ImageNode>("emblem")->GetSprite()->file, HasText("/RU/emblem"));
}
