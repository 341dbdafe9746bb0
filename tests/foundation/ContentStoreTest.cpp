/*
 * Tests the content store from the inside out: ResourceStorage with its deserializers,
 * ToolsDataManager fed with hand-made download results, and the choice of a caching strategy. A
 * downloaded file belongs to the definition with its name less the extension, and the store as a
 * whole settles once no item is pending.
 */
#include "engine/storage/Preferences.h"
#include "foundation/FernetTokens.h"
#include "foundation/StartupFixture.h"

namespace {

using ContentStore = StartupFixture;
using enum ResourceStorage::DataItemState;

const auto numbers = std::make_shared<const GenericDeserializer<int>>();
const auto texts = std::make_shared<const LocalizationDeserializer>();

TEST_F(ContentStore, TracksItsItemsAndSharesTheirObjects)
{
    // Needed before the engine starts, because the definition "secret" is marked as encrypted and
    // its token opens with this key.
    assets.Patch("ToolsSettings.json", {{"ContentEncryptionKey", FernetTokens::Key}});
    StartEngine();
    ResourceStorage storage({{"list", false, numbers}, {"secret", true, texts}, {"orphan", false, nullptr}});

    storage.SetSuccessState("list.json", "[1, 2]");
    storage.SetSuccessState("orphan.json", "[]");
    // "orphan" has already failed for want of a deserializer, but one item is still outstanding,
    // and pending outweighs failed until the last one arrives.
    EXPECT_EQ(storage.CurrentState(), Pending);
    storage.SetSuccessState("secret.bin", FernetTokens::Table.token);
    EXPECT_EQ(storage.CurrentState(), Failed);
    EXPECT_THAT(recorded->errors, ElementsAre("Deserializer not assigned for resource: orphan"));

    ResourceData& resources = storage.Resources;
    // GetData hands out the stored object, not a copy, so the 3 added here shows up in the next
    // call. Asking with another type gives null.
    resources.GetData<std::vector<int>>("list")->push_back(3);
    EXPECT_THAT(*resources.GetData<std::vector<int>>("list"), ElementsAre(1, 2, 3));
    EXPECT_EQ(resources.GetData<StringTable>("secret")->value("hello"), "Hi");
    EXPECT_EQ(resources.GetData<StringTable>("list"), nullptr);
    EXPECT_EQ(resources.GetData<StringTable>("orphan"), nullptr);
}

TEST_F(ContentStore, AStringTableIsOneFlatObjectOfTexts)
{
    ResourceData resources;
    // Of a repeated key the last value wins, a null entry is left out, and escapes are decoded.
    texts->Deserialize(R"({"a": "first", "none": null, "я": "\u00e9\n", "a": "last"})", resources, "table");
    EXPECT_EQ(*resources.GetData<StringTable>("table"), StringTable({{"a", "last"}, {"я", "é\n"}}));
    // Replaces the table under the same name instead of adding to it, so "a" is gone. The
    // surrogate pair becomes one character.
    texts->Deserialize(" {\"smile\":\"\\ud83d\\ude00\\/\"}\n", resources, "table");
    EXPECT_EQ(*resources.GetData<StringTable>("table"), StringTable({{"smile", "😀/"}}));

    // Refuses values that are not texts, cut or doubled documents, trailing commas, a lone
    // surrogate, broken UTF-8 and a raw tab inside a text.
    for (const char* text :
         {"", "[]", R"("a")", R"({"a":1})", R"({"a":{}})", R"({"a":["b"]})", R"({"a":"b")", "{} {}", R"({"a":"b",})",
          R"({"a":nul})", R"({"a":"\ud83d"})", R"({"a":"\x"})", "{\"a\":\"\xC3\"}", "{\"a\":\"\t\"}"})
        EXPECT_THROW(texts->Deserialize(text, resources, "table"), JsonError) << text;
}

TEST_F(ContentStore, CanBeFilledFromDownloads)
{
    Wake();
    ToolsDataManager* store = ToolsDataManager::Instance();
    EXPECT_EQ(store->Resources(), nullptr);
    // Just the first definition yields a language, "es-MX", which follows "localizations_" in its
    // name. The others have no language after it, hold numbers instead of a table, or lack that
    // part of the name.
    store->Initialize({{"game_localizations_es-MX", false, texts},
                       {"localizations_", false, texts},
                       {"localizations_list", false, numbers},
                       {"other_en", false, texts}});

    for (const char* file : {"game_localizations_es-MX.json", "localizations_.json", "other_en.json"})
        store->OnOnDownloadSuccess(file, {file, "{}"});
    // A failed item keeps the store from finishing, so no event reaches the game. A later success
    // for the same file still completes it.
    store->OnOnDownloadFailed("localizations_list.json");
    EXPECT_THAT(game.steps, ElementsAre("awake"));

    store->OnOnDownloadSuccess("localizations_list.json", {"localizations_list.json", "[]"});
    EXPECT_THAT(game.steps, ElementsAre("awake", "ToolsFinishPreparingContent"));
    EXPECT_EQ(Preferences::Instance()->GetInt("ContentVersion"), BuiltInVersion);
    EXPECT_THAT(store->GetLocalizations().keys(), ElementsAre("es-MX"));
}

TEST_F(ContentStore, ChoosesACachingStrategyByVersions)
{
    using enum DownloadManager::CachingStrategy;
    Wake();
    // With nothing saved (0) the bundle is used, a change from 4 to 5 discards the cache, and
    // equal versions keep it.
    for (const auto& [saved, latest, strategy] :
         {std::tuple(0, BuiltInVersion, UseBundleCache), {4, 5, InvalidateCache}, {5, 5, UseCache}}) {
        Preferences::Instance()->SetInt("ContentVersion", saved);
        AppConfigManager::Instance()->SetConfig(*AppConfigManager::Instance()->ParseStoredConfig(ConfigFile(latest)));
        EXPECT_EQ(ToolsDataManager::Instance()->DefineCachingStrategy(), strategy);
    }
}

} // namespace
