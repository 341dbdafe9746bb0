/*
 * Checks how content records turn into the packs that rounds are drawn from. Hand-written JSON
 * first goes straight into CategoryStorage to show how records are linked. Then the built-in
 * sports pack is laid over active lists that a test has changed beforehand. Last, a launched game
 * builds Pack and PackLocation objects from asset files, and their check marks act on one another.
 * The fixtures prepare their content in their constructors, so a test starts from data that is
 * already loaded.
 */
#include "engine/storage/Resources.h"
#include "game/content/BundledPackContent.h"
#include "game/content/CategoryStorage.h"
#include "game/round/MainController.h"
#include "support/GameTest.h"

namespace {

// Tests name just the fields they care about, so the conversion has to accept objects with fields
// left out, such as an item that has an id and no category.
template <class Record>
std::vector<Record> Records(const char* json)
{
    return ParseJson(json).get<std::vector<Record>>();
}

TEST(CategoryStorage, RebuildsTheGraphInListOrderAndLeavesOutRecordsThatLinkToNothing)
{
    // Records 1 and 3 share the local id "a". The later one replaces the earlier but keeps its
    // place in the list, so the result reads a, b. Record 4 has no local id and is left out.
    const auto categories =
        Records<CategoryData>(R"([{"id": 1, "local_id": "a"}, {"id": 2, "local_id": "b", "product": 7},
        {"id": 3, "local_id": "a", "product": 5}, {"id": 4}])");
    // Category 3 is the one that survives under "a", so 30, 10 and 20 stay, in list order and not
    // sorted by id. Item 8 belongs to the replaced category 1 and item 9 to none, so both drop
    // out, and role 5 goes with item 9.
    const auto items = Records<ItemData>(R"([{"id": 30, "category": 3}, {"id": 9}, {"id": 10, "category": 3},
        {"id": 8, "category": 1}, {"id": 20, "category": 3}])");
    const auto roles = Records<RoleData>(R"([{"id": 2, "item": 10}, {"id": 5, "item": 9}, {"id": 1, "item": 10}])");
    const auto products = Records<Product>(R"([{"id": 5, "product_id": "first"}, {"id": 5, "product_id": "second"}])");

    CategoryStorage storage;
    const auto earlier = Records<CategoryData>(R"([{"id": 6, "local_id": "gone"}, {"id": 2, "local_id": "b"}])");
    // A second Init has to start afresh: "gone" is only in this first set and must not be found
    // afterwards.
    storage.Init(earlier, {}, {}, {});
    storage.Init(categories, items, roles, products);

    using testing::Field;
    ASSERT_THAT(storage.Categories(),
                ElementsAre(Field(&Category::Identifier, "a"), Field(&Category::Identifier, "b")));
    const Category& replaced = *storage.GetCategory("a");
    // Two products have id 5. The link takes the first, while the product list keeps both.
    EXPECT_EQ(replaced.PackProduct->productId, "first");
    ASSERT_THAT(replaced.Items,
                ElementsAre(Field(&Item::Identifier, 30), Field(&Item::Identifier, 10), Field(&Item::Identifier, 20)));
    EXPECT_THAT(replaced.Items[1].Roles, ElementsAre(Field(&Role::Identifier, 2), Field(&Role::Identifier, 1)));
    // No product has id 7, so the category stays in the graph with a null product.
    EXPECT_EQ(storage.GetCategory("b")->PackProduct, nullptr);
    EXPECT_EQ(storage.GetCategory("gone"), nullptr);
    EXPECT_THAT(storage.Products(), SizeIs(2));
}

// The active content starts as a copy of the built-in one, with outdated texts.
class BundledPacks : public SceneTest {
protected:
    static constexpr int SportsId = 5;
    static constexpr auto SportsText = "location.tennis_court.role1";

    BundledPacks()
    {
        StartEngine();
        Load(categories, "category");
        Load(items, "item");
        Load(roles, "role");
        Load(products, "product");
    }

    // The type of the list chooses the record type to parse. Loading goes through Resources, which
    // is why the constructor starts the engine first.
    template <class List>
    static void Load(List& list, const QString& name)
    {
        list = *Resources::Instance()->Load<List>("content/" + name);
    }

    // Works on the members themselves, so the tests read the outcome from the same lists and
    // tables.
    void Apply() { BundledPackContent::Apply({categories, items, roles, products}, tables); }
    auto SportsItemCount() const { return std::ranges::count(items, SportsId, &ItemData::category); }

    std::vector<CategoryData> categories;
    std::vector<ItemData> items;
    std::vector<RoleData> roles;
    std::vector<Product> products;
    // The first text belongs to the pack and gets replaced, the second does not and must survive.
    // The empty "xx" table has to stay empty.
    QHash<QString, StringTable> tables{{"en", {{"category.17.name", "old"}, {"home.play", "old"}}}, {"xx", {}}};
};

TEST_F(BundledPacks, AnOlderSportsPackIsReplacedWithItsTexts)
{
    // Keeps the sports items up to 508 and adds 599, which the built-in pack lacks. The merge must
    // bring the missing ones back and drop 599 with its role, which makes twelve again.
    std::erase_if(items, [](const ItemData& item) { return item.id > 508 && item.category == SportsId; });
    items.push_back(ParseJson(R"({"id": 599, "category": 5})").get<ItemData>());
    roles.push_back(ParseJson(R"({"id": 5991, "item": 599})").get<RoleData>());
    Apply();

    EXPECT_EQ(SportsItemCount(), 12);
    // Five roles for each item: a leftover role 5991, or roles merged twice, would upset this sum.
    EXPECT_THAT(roles, SizeIs(items.size() * 5));
    EXPECT_EQ(categories.back().localId, "pack_sports");
    EXPECT_TRUE(tables["en"].contains(SportsText));
    EXPECT_EQ(tables["en"]["category.17.name"], "Unexpected Places");
    EXPECT_EQ(tables["en"]["home.play"], "old");
    EXPECT_THAT(tables["xx"], IsEmpty());
    EXPECT_THAT(recorded->errors, IsEmpty());
}

TEST_F(BundledPacks, ContentThatUsesTheIdsForOtherThingsIsLeftAlone)
{
    // With 501 moved to another category and product 64 described differently, nothing of the pack
    // is merged. Its twelve items less the moved one make 11, and its texts stay out as well.
    std::ranges::find(items, 501, &ItemData::id)->category = 1;
    std::ranges::find(products, 64, &Product::id)->descriptions = "another";
    Apply();

    EXPECT_EQ(SportsItemCount(), 11);
    EXPECT_FALSE(tables["en"].contains(SportsText));
    EXPECT_EQ(tables["en"]["category.17.name"], "old");
    EXPECT_THAT(recorded->errors, ElementsAre(HasText("conflicts with remote content IDs")));
}

TEST_F(BundledPacks, AFaultyBuiltInPackIsNotMerged)
{
    // The member lists were loaded before this write, so only Apply meets the broken file. The
    // item file is intact, yet no sports item may arrive: the pack goes in whole or not at all.
    assets.Write("content/role.json", "[{");
    std::erase_if(items, [](const ItemData& item) { return item.category == SportsId; });
    Apply();

    EXPECT_EQ(SportsItemCount(), 0);
    EXPECT_THAT(recorded->errors, ElementsAre("Invalid bundled content: role"));
}

// Two packs of equal order, and an all-locations pack that has a location of its own.
class Packs : public GameTest {
protected:
    Packs()
    {
        assets.Write("content/category.json", R"([{"id": 1, "local_id": "a", "order": 3},
            {"id": 3, "local_id": "all", "product": 70, "order": 9}, {"id": 2, "local_id": "b", "order": 3}])");
        assets.Write("content/item.json",
                     R"([{"id": 11, "category": 1, "order": 2}, {"id": 12, "category": 1, "order": 1},
            {"id": 21, "category": 2}, {"id": 31, "category": 3}])");
        assets.Write("content/role.json", "[]");
        assets.Write("content/product.json", R"([{"id": 70, "product_id": "all_locations_2"}])");
        // The launch builds the packs from the files above, so they have to be written before it.
        Launch();
        // The built-in content is this one, which has no sports pack to lay over it.
        EXPECT_THAT(std::exchange(phone->recorded.errors, {}), ElementsAre(HasText("sports pack")));
    }

    static std::vector<int> Ids(std::span<PackLocation> locations)
    {
        std::vector<int> ids;
        std::ranges::transform(locations, std::back_inserter(ids), &PackLocation::ID);
        return ids;
    }
};

TEST_F(Packs, KeepTheGraphsOrderAndCountForTheAllLocationsPack)
{
    const std::vector<Pack*>& packs = Game().packs();
    ASSERT_THAT(packs, SizeIs(3));
    Pack& a = *packs[0];
    Pack& b = *packs[1];
    Pack& all = *packs[2];
    // The order field decides within a pack, so 12 with order 1 precedes 11 with order 2.
    EXPECT_EQ(Ids(a.locations()), (std::vector{12, 11}));
    EXPECT_EQ(Ids(b.locations()), std::vector{21});
    EXPECT_TRUE(all.IsAllLocationsPack());
    // Takes in the locations of all three packs: 12, 11, 21 and its own 31.
    EXPECT_EQ(all.CountOfLocations(), 4);

    EXPECT_TRUE(a.isChecked);
    EXPECT_FALSE(b.isChecked);
    // The number is 0 while location 31 is unchecked, although 12 and 11 are checked. Once 31 is
    // checked, it gives the checked locations of the other packs without 31 itself: 2 here, and 1
    // below when only 21 is left.
    EXPECT_EQ(all.GetSelectedPackLocationsNumber(), 0);
    all.locations()[0].SetChecked(true);
    EXPECT_TRUE(all.isChecked);
    EXPECT_EQ(all.GetSelectedPackLocationsNumber(), 2);

    a.locations()[0].SetChecked(false);
    // A pack stays checked until its last checked location is switched off.
    EXPECT_TRUE(a.isChecked);
    a.locations()[1].SetChecked(false);
    EXPECT_FALSE(a.isChecked);
    b.SetChecked(true);
    EXPECT_TRUE(b.locations()[0].isChecked);
    EXPECT_EQ(all.GetSelectedPackLocationsNumber(), 1);
    // Assigning the field changes this one flag and nothing else. The number stays 1, so it
    // depends on the check mark of location 31 and not on that of the pack.
    all.isChecked = false;
    EXPECT_EQ(all.GetSelectedPackLocationsNumber(), 1);
    all.locations()[0].isChecked = false;
    EXPECT_EQ(all.GetSelectedPackLocationsNumber(), 0);

    // Comparing addresses shows that a repeated call hands out the same list and does not draw a
    // new one.
    const std::vector<Question>* questions = &Game().RandomQuestions();
    EXPECT_EQ(&Game().RandomQuestions(), questions);
}

} // namespace
