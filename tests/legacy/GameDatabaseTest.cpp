/*
 * Checks the game database through its two faces: DB_ handles, which find, create and link rows
 * from code, and MB_ components, which bind a scene to a row. The fixture puts a GameDatabase into
 * the scene, but the asset is read only when a row or field is first needed. Unload drops that
 * data, after which components look their row up again and old handles are refused. Localised
 * fields are read and written in the current locale, so several tests switch it midway.
 */
#include "engine/nodes/TextNode.h"
#include "legacy/database/RowComponents.h"
#include "support/SceneTest.h"

using Database::Id;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

namespace {

template <class Rows>
QStringList Names(const Rows& rows)
{
    QStringList names;
    for (const auto& row : rows)
        names.append(row.name().Get());
    return names;
}

// Matches a callable, not a value: the callable is run and must throw a Database::Error whose
// message contains the part. This is why the checks below pass lambdas.
auto RaisesWith(const char* part)
{
    return ThrowsMessage<Database::Error>(HasSubstr(part));
}

// Holds for a cell whose Set accepts what its Get returns. The asserts below use it at compile
// time, so making a read-only field writable, or the reverse, stops the build.
template <class Cell>
concept Writable = requires(Cell cell)
{
    cell.Set(cell.Get());
};

static_assert(Writable<decltype(DB_Pack().locations())> && Writable<decltype(DB_LocalizationText().de())>);
static_assert(!Writable<decltype(DB_Pack().image())> && !Writable<decltype(DB_Localization().Locale())>);

class GameDatabaseTest : public SceneTest {
protected:
    GameDatabaseTest() { Load("GameDatabase {}"); }

    static GameDatabase& Db() { return GameDatabase::Get(); }
};

} // namespace

TEST_F(GameDatabaseTest, EveryFieldOfEveryTableIsInTheBuiltAsset)
{
    Load(R"(MB_Pack { row: "pack_city" } MB_Location { row: "bank" } MB_Role { row: "bank_role1" }
            MB_Rules { row: "Rules11" } MB_UIText { row: "code_available_locations" } MB_UISprite { row: "flag" }
            MB_UIString { row: "news_read" } MB_Player { row: "player" } MB_Localization { row: "default" }
            MB_Locale { row: "de" } MB_LocalizationText { row: "location.bank.name" }
            MB_LocalizationString { row: "news.read" } MB_LocalizationSprite { row: "flag" }
            MB_LocalizationAudio { row: "bank" })");
    // Building the components has not read the asset yet; the first field access below does.
    EXPECT_FALSE(Db().IsLoaded());

    const auto allSet = [](auto... cells) {
        // Set means different from a default-made value of the same type, so null, empty, zero and
        // false all count as missing.
        const auto isSet = []<class T>(const T& value) { return !(value == T()); };
        return (isSet(cells.Get()) && ...);
    };
    const auto allVersions = [&](auto* row) { return allSet(row->ru(), row->en(), row->de()); };
    const auto* pack = Find<MB_Pack>();
    const auto* location = Find<MB_Location>();
    const auto* rules = Find<MB_Rules>();
    const auto* locale = Find<MB_Locale>();
    EXPECT_TRUE(allSet(pack->localizedName(), pack->image(), pack->locations()));
    // These flags are false in this row and would fail allSet. Reading them still proves that the
    // fields exist, as a missing field raises an error.
    EXPECT_FALSE(pack->updated().Get() || pack->hidden().Get());
    EXPECT_TRUE(allSet(location->localizedName(), location->image(), location->thumbnail(), location->audio()));
    EXPECT_TRUE(allSet(Find<MB_Role>()->localizedName(), Find<MB_Role>()->location()));
    EXPECT_TRUE(allSet(rules->image(), rules->localizedTitle(), rules->localizedSubtitle()));
    EXPECT_TRUE(allSet(Find<MB_UIText>()->localizedText(), Find<MB_UIText>()->audio(), Find<MB_UISprite>()->sprite()));
    EXPECT_TRUE(allSet(Find<MB_UIString>()->localizedString(), Find<MB_Player>()->localizedName()));
    EXPECT_TRUE(allSet(Find<MB_Localization>()->Locale(), Find<MB_Localization>()->current()));
    EXPECT_TRUE(allSet(locale->Localization(), locale->nativeLanguage(), locale->amazonLanguage()));
    EXPECT_TRUE(allVersions(Find<MB_LocalizationText>()) && allVersions(Find<MB_LocalizationString>()));
    EXPECT_TRUE(allVersions(Find<MB_LocalizationSprite>()) && allVersions(Find<MB_LocalizationAudio>()));
}

TEST_F(GameDatabaseTest, RowsAreFoundByIndexIdentifierAndName)
{
    const DB_Location bank = DB_Location::GetEntity("bank").value();
    // Indexes count from 0, so bank is the second row.
    EXPECT_EQ(bank.Index(), 1);
    EXPECT_EQ(DB_Location::GetEntity(1), bank);
    EXPECT_EQ(DB_Location::GetEntity(bank.GetId()), bank);

    // An index outside the table gives no row instead of an error. Both optionals must be empty
    // for the check to pass.
    EXPECT_FALSE(DB_Location::GetEntity(-1) || DB_Location::GetEntity(DB_Location::CountEntities()));
    // Names are matched with their case, so "Bank" does not find "bank".
    EXPECT_FALSE(DB_Location::GetEntity("Bank") || DB_Location::GetEntity(Id::New()));
    // A default-made handle belongs to no row; the error comes on access to a field, not when the
    // handle is made.
    EXPECT_THAT([] { DB_Location().name(); }, RaisesWith("does not hold this row"));
    EXPECT_THAT([&] { DB_Location::NewEntity(bank.GetId()); }, RaisesWith("same identifier"));
}

TEST_F(GameDatabaseTest, SearchesFilterSortAppendAndNest)
{
    const auto byName = [](const DB_Locale& a, const DB_Locale& b) { return a.name().Get() < b.name().Get(); };
    const auto notFirst = [](const DB_Locale& row) { return row != DB_Locale::FindEntities().front(); };

    EXPECT_THAT(Names(DB_Locale::FindEntities()), ElementsAre("ru", "en", "de"));
    EXPECT_EQ(DB_Locale::FindEntity()->Index(), 0);
    EXPECT_EQ(DB_Locale::FindEntity(notFirst)->Index(), 1);
    EXPECT_FALSE(DB_Locale::FindEntity([](auto&) { return false; }));

    DB_Locale::List list{*DB_Locale::GetEntity("ru")};
    // Appends to the list passed in and returns that same list. Only the added rows are sorted:
    // after ru come de and en, whereas sorting the whole list would move ru to the end.
    EXPECT_EQ(&DB_Locale::FindEntities(notFirst, list, byName), &list);
    // Adds en and de once more, now in table order, which completes ru, de, en, en, de.
    DB_Locale::ForEachEntity([&](const DB_Locale& row) { list.push_back(row); }, notFirst);
    EXPECT_THAT(Names(list), ElementsAre("ru", "de", "en", "en", "de"));
}

TEST_F(GameDatabaseTest, RelationsAndTheirInversesAreNoneRatherThanEmpty)
{
    const DB_Pack pack = DB_Pack::NewEntity();
    const DB_Location attic = DB_Location::NewEntity();
    const DB_Location bank = *DB_Location::GetEntity("bank");
    // A relation without rows gives no list at all, so a caller has to test the optional before
    // reading it.
    EXPECT_FALSE(pack.locations().Get() || attic.RelatedPackListUsinglocationsRelation());
    EXPECT_THAT(bank.RelatedRoleListUsinglocationRelation(), Optional(SizeIs(5)));

    // Adding keeps order and duplicates, so attic stands in the list twice, yet the inverse
    // relation names the pack once.
    for (const DB_Location& location : {attic, bank, attic})
        pack.locations_Add(location);
    EXPECT_THAT(pack.locations().Get(), Optional(ElementsAre(attic, bank, attic)));
    EXPECT_THAT(attic.RelatedPackListUsinglocationsRelation(), Optional(ElementsAre(pack)));

    // Removes both entries of attic in one call, leaving bank alone.
    pack.locations_Remove(attic);
    EXPECT_THAT(pack.locations().Get(), Optional(ElementsAre(bank)));
    // Taking out the last entry brings the relation back to none and not to an empty list.
    pack.locations_Remove(bank);
    EXPECT_FALSE(pack.locations().Get());
    EXPECT_THAT([&] { pack.locations_Add({}); }, RaisesWith("Can not add a related entity, cause value is null"));
    EXPECT_THAT([&] { pack.locations_Remove({}); }, RaisesWith("Can not remove a related entity, cause value is null"));

    const DB_Localization owner = DB_Localization::NewEntity();
    // Creating the row with an owner is enough to nest it there; the separate relation current
    // stays unset until it is assigned.
    const DB_Locale locale = DB_Locale::NewEntity(owner);
    EXPECT_THAT(owner.Locale().Get(), Optional(ElementsAre(locale)));
    EXPECT_FALSE(locale.RelatedLocalizationListUsingcurrentRelation());
    owner.current().Set(locale);
    EXPECT_THAT(locale.RelatedLocalizationListUsingcurrentRelation(), Optional(ElementsAre(owner)));
}

TEST_F(GameDatabaseTest, LocalizedValuesFollowTheLocale)
{
    const DB_UIText twin = DB_UIText::NewEntity();
    twin.name().Set("code_wins_players");
    twin.localizedText().Set("Twin");
    EXPECT_EQ(twin.localizedText().Get(), "Twin");
    // Two rows now share this name, and the lookup takes the earlier one, so the answer is
    // "Players" and not "Twin".
    EXPECT_EQ(DB_UIText::GetLocalizedText("code_wins_players"), "Players");
    EXPECT_EQ(DB_UIText::GetLocalizedText("CODE_MIN"), "");
    // A row without audio and a name without a row both give none.
    EXPECT_FALSE(DB_UIText::GetLocalizedAudio("code_min") || DB_UIText::GetLocalizedAudio("absent"));

    Db().SetCurrentLocale("de");
    // Set wrote the text for the locale of that moment only, so twin has nothing in German.
    EXPECT_EQ(twin.localizedText().Get(), "");
    EXPECT_EQ(DB_UIText::GetLocalizedText("code_wins_players"), "Spieler");
    EXPECT_THAT(DB_UIText::GetLocalizedAudio("code_available_locations")->file,
                HasText("/de/sounds/possible_locations"));
}

TEST_F(GameDatabaseTest, AfterAnUnloadTablesAndFieldsAreLookedUpAgain)
{
    Load(R"(MB_Pack { row: "pack_city" })");
    const DB_Pack stale = *DB_Pack::GetEntity("pack_city");
    // Changes the loaded data and not the asset, which is why the value is gone after the unload.
    Find<MB_Pack>()->hidden().Set(true);
    EXPECT_TRUE(stale.hidden().Get());

    Db().Unload();
    // The component finds its row again by name in freshly read data. The handle below still
    // refers to the dropped data and has to raise an error.
    EXPECT_FALSE(Find<MB_Pack>()->hidden().Get());
    EXPECT_THAT([&] { stale.hidden(); }, RaisesWith("unloaded"));
}

TEST_F(GameDatabaseTest, AComponentFeedsItsSceneOrSaysThatItHasNoRow)
{
    Load(R"(MB_Player { id: player; row: "player" } TextNode { text: player.values.localizedName } MB_Role {})");
    EXPECT_EQ(Find<TextNode>()->Text(), "Player");
    // The text is bound to the component's values, so a change of locale or of the field itself
    // must reach the node without a reload.
    Db().SetCurrentLocale("de");
    EXPECT_EQ(Find<TextNode>()->Text(), "Spieler");
    Find<MB_Player>()->localizedName().Set("Gast");
    EXPECT_EQ(Find<TextNode>()->Text(), "Gast");

    EXPECT_THAT([&] { Find<MB_Role>()->name(); }, RaisesWith("MB_Role is bound to no row"));
}

TEST_F(GameDatabaseTest, AFaultyAssetIsRefusedWithTheTableOrFieldAtFault)
{
    // A minimal valid asset with one table, two fields and one row. Each fault below changes just
    // one thing in it.
    const Json sound = ParseJson(R"({"Pack": {"kind": "plain", "fields": {"name": "name", "hidden": "flag"},
                                              "rows": [{"name": "city"}]}})");
    // Pairs a change with the complaint it must cause. The change is a JSON merge patch: null
    // removes a key, an object is merged, and an array such as rows is replaced whole.
    const std::pair<const char*, const char*> faults[] = {
        {R"(null)", "no table Pack"},
        {R"({"kind": "nested"})", "table Pack of the game database is of the wrong kind"},
        {R"({"kind": "round"})", R"(Pack: "round" is unknown)"},
        {R"({"rows": null})", "Pack: "},
        {R"({"rows": [{"name": "city"}, {"name": "city"}]})", "Pack: Two rows"},
        {R"({"rows": [{"name": "city", "hidden": "yes"}]})", "Pack: hidden: "},
        {R"({"fields": {"hidden": null}})", "no field Pack.hidden"},
        {R"({"fields": {"hidden": "text"}})", "field Pack.hidden of the game database is of the wrong kind"},
        {R"({"fields": {"next": "relation:Box"}})", R"(Pack: next: "Box" is unknown)"},
        {R"({"fields": {"next": "relation:Pack"}, "rows": [{"name": "city", "next": "moon"}]})",
         R"(Pack: next: the table Pack has no row "moon")"},
    };
    for (const auto& [change, complaint] : faults) {
        // Starts again from the valid asset, so faults do not pile up.
        Json asset = sound;
        asset.merge_patch({{"Pack", ParseJson(change)}});
        assets.Write("GameDatabase.json", ToText(asset).toUtf8());
        // Without the unload the data read before would stay in use and the new file would go
        // unread.
        Db().Unload();
        // Goes through table, row and field in turn, so a fault at any of these levels is met.
        EXPECT_THAT([] { DB_Pack::GetEntity(0)->hidden(); }, RaisesWith(complaint)) << change;
    }
}
