/*
 * Replaces the sports pack in the active content with the app's own copy and refreshes the texts
 * that belong to it. Apply works in two stages: the record lists are changed first, and that stage
 * yields the text keys, whose texts are then copied from the built-in tables into the active ones.
 * The sports pack goes in whole or not at all, after tests for completeness and clashing ids. For
 * the pack of unexpected places just the title key is added, and only when both sides carry the
 * expected identity. A refused merge leaves the active records as they were.
 */
#include "game/content/BundledPackContent.h"

#include "engine/Log.h"
#include "foundation/content/Deserializers.h"
#include "game/content/DataManager.h"

namespace BundledPackContent {
namespace {

constexpr int SportsLocationCount = 12;
constexpr int RolesPerLocation = 5;

constexpr auto UnexpectedPlacesPackId = "pack_ai";
constexpr int UnexpectedPlacesCategoryId = 17;
constexpr int UnexpectedPlacesProductId = 64;
constexpr auto UnexpectedPlacesDescription = "16910";

// A built-in content file. One that is missing or invalid has nothing to correct with, just like an empty one.
template <class T>
T Load(const QString& name, const IResourceDeserializer& deserializer)
{
    // Both a missing file and one that raises end as an empty T, so callers need no error path of
    // their own.
    try {
        return DeserializeBuiltIn<T>(name, deserializer).value_or(T());
    } catch (const std::exception&) {
        Log::Error("Invalid bundled content: " + name);
        return T();
    }
}

template <class Record>
std::vector<Record> LoadRecords(const QString& name)
{
    return Load<std::vector<Record>>(name, GenericDeserializer<Record>());
}

template <class Record>
std::vector<Record> Where(const std::vector<Record>& records, auto passes)
{
    std::vector<Record> passed;
    std::ranges::copy_if(records, std::back_inserter(passed), passes);
    return passed;
}

// Two matches count as none, because a duplicate leaves it unclear which record is meant.
template <class Record>
std::optional<Record> TheOnly(const std::vector<Record>& records, auto passes)
{
    const std::vector<Record> passed = Where(records, passes);
    return passed.size() == 1 ? std::optional(passed.front()) : std::nullopt;
}

QSet<int> IdsOf(const auto& records)
{
    QSet<int> ids;
    for (const auto& record : records)
        ids.insert(record.id);
    return ids;
}

std::vector<ItemData> ItemsOf(const CategoryData& pack, const std::vector<ItemData>& items)
{
    return Where(items, [&](const ItemData& item) { return item.category == pack.id; });
}

std::vector<RoleData> RolesOf(const std::vector<ItemData>& items, const std::vector<RoleData>& roles)
{
    // The id set is built once and captured by value, not rebuilt for each role.
    return Where(roles, [ids = IdsOf(items)](const RoleData& role) { return ids.contains(role.item); });
}

// Holds copies of the records, so it stays valid while the lists it came from are changed.
struct SportsPack {
    bool IsComplete() const;
    bool ConflictsWith(const PackRecords& active) const;
    void ReplaceIn(const PackRecords& active) const;
    QSet<QString> TextKeys() const;

    CategoryData category;
    Product product;
    std::vector<ItemData> items;
    std::vector<RoleData> roles;
};

std::optional<SportsPack> FindSportsPack(const PackRecords& records)
{
    const auto category = TheOnly(records.categories, [](const auto& each) { return each.localId == SportsPackId; });
    const auto product = TheOnly(records.products, [](const auto& each) { return each.productId == SportsPackId; });
    // A category without a product fails here too, since an empty optional is unequal to any id.
    if (!category || !product || category->product != product->id)
        return std::nullopt;
    const std::vector<ItemData> items = ItemsOf(*category, records.items);
    return SportsPack{*category, *product, items, RolesOf(items, records.roles)};
}

bool SportsPack::IsComplete() const
{
    const auto hasItsRoles = [&](const ItemData& item) {
        return std::ranges::count(roles, item.id, &RoleData::item) == RolesPerLocation;
    };
    // Size and distinct ids are both compared, so 12 items that share an id fail. With 5 roles for
    // each of 12 items there are 60 roles, and 60 distinct ids then rule out a repeated role.
    return items.size() == SportsLocationCount && IdsOf(items).size() == SportsLocationCount
        && IdsOf(roles).size() == SportsLocationCount * RolesPerLocation && std::ranges::all_of(items, hasItsRoles);
}

bool SportsPack::ConflictsWith(const PackRecords& active) const
{
    const QSet<int> itemIds = IdsOf(items);
    const QSet<int> roleIds = IdsOf(roles);
    const auto categoryConflicts = [&](const CategoryData& each) {
        // The id and the pack name must match together or not at all. The built-in id under
        // another name conflicts, and so does the sports name under another id.
        return (each.id == category.id) != (each.localId == SportsPackId);
    };
    const auto productConflicts = [&](const Product& each) {
        return (each.id == product.id) != (each.productId == SportsPackId);
    };
    const auto itemConflicts = [&](const ItemData& each) {
        // The same item id outside this category belongs to something else, and adding the
        // built-in item would make the id ambiguous.
        return itemIds.contains(each.id) && each.category != category.id;
    };
    const auto roleConflicts = [&](const RoleData& each) {
        // A built-in role id is accepted only under one of the built-in items.
        return roleIds.contains(each.id) && !itemIds.contains(each.item);
    };

    using std::ranges::any_of;
    return any_of(active.categories, categoryConflicts) || any_of(active.products, productConflicts)
        || any_of(active.items, itemConflicts) || any_of(active.roles, roleConflicts);
}

void SportsPack::ReplaceIn(const PackRecords& active) const
{
    // Collected before the items are erased, because the roles of old items can be found only
    // through them. If the active pack has an item 99 that the built-in one lacks, the roles of 99
    // must go as well.
    const QSet<int> oldItemIds = IdsOf(ItemsOf(category, active.items)) + IdsOf(items);
    std::erase_if(active.categories, [&](const CategoryData& each) { return each.id == category.id; });
    std::erase_if(active.items, [&](const ItemData& each) { return each.category == category.id; });
    std::erase_if(active.roles, [&](const RoleData& each) { return oldItemIds.contains(each.item); });
    std::erase_if(active.products, [&](const Product& each) { return each.id == product.id; });

    // The new records go to the end of the lists, so the pack can change its position.
    // ConflictsWith must have passed before this, or ids could occur twice.
    active.categories.push_back(category);
    active.items.insert(active.items.end(), items.begin(), items.end());
    active.roles.insert(active.roles.end(), roles.begin(), roles.end());
    active.products.push_back(product);
}

QSet<QString> SportsPack::TextKeys() const
{
    // These are keys of the string tables, and the set drops repeated ones.
    QSet<QString> keys{category.name, category.descriptions1, category.descriptions2, category.descriptions3};
    for (const ItemData& item : items)
        keys.insert(item.name);
    for (const RoleData& role : roles)
        keys.insert(role.name);
    return keys;
}

} // namespace

void Apply(const PackRecords& active, QHash<QString, StringTable>& tables)
{
    using Name = DataManager::ResourceName;
    // PackRecords holds references, so these lists must live until the inner Apply returns.
    auto categories = LoadRecords<CategoryData>(Name::Category);
    auto items = LoadRecords<ItemData>(Name::Item);
    auto roles = LoadRecords<RoleData>(Name::Role);
    auto products = LoadRecords<Product>(Name::Product);
    Apply(active, tables, {categories, items, roles, products});
}

void Apply(const PackRecords& active, QHash<QString, StringTable>& tables, const PackRecords& builtIn)
{
    using Name = DataManager::ResourceName;
    QSet<QString> keys;
    // A merge that returned true has found the pack in builtIn, so the second search can be
    // dereferenced. Without a merge the old records keep their old texts.
    if (MergeSportsPack(active, builtIn))
        keys = FindSportsPack(builtIn)->TextKeys();
    AddUnexpectedPlacesCopyKeys(keys, active, builtIn);

    // The table is a reference into the hash, so inserts change the caller's tables. Locales that
    // are not already in the hash are not added.
    for (auto [locale, table] : tables.asKeyValueRange()) {
        const auto builtInTable = Load<StringTable>(Name::Localizations + locale, LocalizationDeserializer());
        for (const QString& key : keys) {
            // A key that the built-in table lacks keeps its active text.
            if (const auto text = builtInTable.find(key); text != builtInTable.end())
                table.insert(key, *text);
        }
    }
}

bool MergeSportsPack(const PackRecords& active, const PackRecords& builtIn)
{
    const std::optional<SportsPack> pack = FindSportsPack(builtIn);
    if (!pack) {
        Log::Error("Bundled sports pack has no valid product mapping.");
        return false;
    }
    // The tests come before the first change to the active lists, which makes the merge all or
    // nothing.
    if (!pack->IsComplete())
        return false;
    if (pack->ConflictsWith(active)) {
        Log::Error("Bundled sports pack conflicts with remote content IDs; keeping that snapshot unchanged.");
        return false;
    }
    pack->ReplaceIn(active);
    return true;
}

bool HasUnexpectedPlacesIdentity(const std::vector<CategoryData>& categories, const std::vector<Product>& products)
{
    const auto category = TheOnly(categories, [](const CategoryData& each) {
        // The search takes either mark, and the final test demands both. A second record that
        // carries just one of them makes the match ambiguous, and the identity is refused.
        return each.id == UnexpectedPlacesCategoryId || each.localId == UnexpectedPlacesPackId;
    });
    const auto product = TheOnly(products, [](const Product& each) {
        return each.id == UnexpectedPlacesProductId || each.productId == UnexpectedPlacesPackId;
    });
    return category && category->id == UnexpectedPlacesCategoryId && category->localId == UnexpectedPlacesPackId
        && category->product == UnexpectedPlacesProductId && category->name == UnexpectedPlacesTitleKey && product
        && product->id == UnexpectedPlacesProductId && product->productId == UnexpectedPlacesPackId
        && product->descriptions == UnexpectedPlacesDescription;
}

bool AddUnexpectedPlacesCopyKeys(QSet<QString>& keys, const PackRecords& active, const PackRecords& builtIn)
{
    if (!HasUnexpectedPlacesIdentity(active.categories, active.products)
        || !HasUnexpectedPlacesIdentity(builtIn.categories, builtIn.products))
        return false;
    // Only the title is corrected; the descriptions keep their active texts.
    keys.insert(UnexpectedPlacesTitleKey);
    return true;
}

} // namespace BundledPackContent
