// The content graph: packs, their locations and the roles there. It points into the record lists, which the content
// store keeps for the run.
#pragma once

#include "game/content/ContentRecords.h"

#include <QHash>

#include <functional>
#include <memory>
#include <span>

class Pack;
class PackLocation;

struct Role {
    int Identifier;
    int ItemIdentifier;
    const RoleData* Data;
};

struct Item {
    PackLocation ConvertToLocation(Pack& pack) const;

    int Identifier;
    QString CategoryIdentifier;
    const ItemData* Data;
    std::vector<Role> Roles;
};

struct Category {
    std::unique_ptr<Pack> ConvertToPack() const;

    QString Identifier;
    const CategoryData* Data = nullptr;
    const Product* PackProduct = nullptr;
    std::vector<Item> Items;
};

class CategoryStorage {
public:
    // Rebuilds the graph. Records that link to nothing stay out of it.
    void Init(std::span<const CategoryData> categories, std::span<const ItemData> items,
              std::span<const RoleData> roles, std::span<const Product> products);

    const std::vector<Category>& Categories() const { return _categories; }
    // The product records of the last Init, in their order.
    std::span<const Product> Products() const { return _products; }
    const Category* GetCategory(const QString& identifier) const;
    void ForEach(const std::function<void(const Category&)>& action) const;

private:
    void Store(Category category);

    std::vector<Category> _categories;
    QHash<QString, size_t> _positions;
    std::span<const Product> _products;
};
