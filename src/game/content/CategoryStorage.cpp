/*
 * Links the flat record lists into packs with their locations and roles. Init first groups the
 * records by the ids that join them, then builds each pack from those groups and stores it by its
 * identifier. The graph holds pointers into the lists given to Init, so those must neither move
 * nor go away while it is in use.
 */
#include "game/content/CategoryStorage.h"

#include "game/content/Pack.h"

namespace {

template <class Record>
using Index = QHash<int, QList<const Record*>>;

// The records by the value of one field, each group in list order.
template <class Record, class Field>
Index<Record> GroupBy(std::span<const Record> records, Field Record::*field)
{
    Index<Record> groups;
    for (const Record& record : records) {
        // A record whose optional field is empty joins no group; a plain int field always has a
        // value.
        if (const std::optional<int> key = record.*field)
            groups[*key].append(&record);
    }
    return groups;
}

} // namespace

PackLocation Item::ConvertToLocation(Pack& pack) const
{
    return {pack, *this};
}

std::unique_ptr<Pack> Category::ConvertToPack() const
{
    return std::make_unique<Pack>(*this);
}

void CategoryStorage::Init(std::span<const CategoryData> categories, std::span<const ItemData> items,
                           std::span<const RoleData> roles, std::span<const Product> products)
{
    const Index<Product> productsById = GroupBy(products, &Product::id);
    const Index<ItemData> itemsByCategory = GroupBy(items, &ItemData::category);
    const Index<RoleData> rolesByItem = GroupBy(roles, &RoleData::item);

    _categories.clear();
    _positions.clear();
    for (const CategoryData& data : categories) {
        if (data.localId.isEmpty())
            continue;
        // An id without a product gives an empty list, and value(0) then gives null. Among
        // duplicates the first product wins.
        Category category{data.localId, &data, data.product ? productsById[*data.product].value(0) : nullptr, {}};
        for (const ItemData* itemData : itemsByCategory[data.id]) {
            // The reference holds while the roles are added, as Items does not grow again until
            // the next round.
            Item& item = category.Items.emplace_back(Item{itemData->id, data.localId, itemData, {}});
            for (const RoleData* role : rolesByItem[itemData->id])
                item.Roles.push_back({role->id, itemData->id, role});
        }
        Store(std::move(category));
    }
    // Keeps a view, not a copy.
    _products = products;
}

const Category* CategoryStorage::GetCategory(const QString& identifier) const
{
    const auto position = _positions.find(identifier);
    // The pointer lasts until the next Init, which clears the vector.
    return position == _positions.end() ? nullptr : &_categories[*position];
}

void CategoryStorage::ForEach(const std::function<void(const Category&)>& action) const
{
    std::ranges::for_each(_categories, action);
}

// A later category of the same identifier takes the earlier one's place.
void CategoryStorage::Store(Category category)
{
    // With packs A, B and a second A, the second A lands at position 0 and B stays at 1.
    if (!_positions.contains(category.Identifier)) {
        _positions.insert(category.Identifier, _categories.size());
        _categories.emplace_back();
    }
    _categories[_positions[category.Identifier]] = std::move(category);
}
