// The records of the content files. Their names and descriptions are keys of the string tables, not texts.
#pragma once

#include "engine/Json.h"

struct BaseContentItem {
    int id = 0;
    QString name;
    bool active = false;
    bool enabled = false;
    QString createdAt;
    QString updatedAt;
    std::optional<int> author;
    QString localId;
};

// A pack.
struct CategoryData : BaseContentItem {
    std::optional<int> product;
    int order = 0;
    QString image;
    QString descriptions1;
    QString descriptions2;
    QString descriptions3;
    int updateStatus = 0;
};

// A location.
struct ItemData : BaseContentItem {
    std::optional<int> category;
    QString image;
    QString thumbnail;
    QString audio;
    QString roles;
    int order = 0;
};

struct RoleData : BaseContentItem {
    int item = 0;
};

struct QuestionData : BaseContentItem { };

// The identity by which the game recognises a special pack.
struct Product {
    int id = 0;
    QString productId;
    QString descriptions;
};

void from_json(const Json& json, BaseContentItem& record);
void from_json(const Json& json, CategoryData& record);
void from_json(const Json& json, ItemData& record);
void from_json(const Json& json, RoleData& record);
void from_json(const Json& json, Product& record);

// The four lists that make up the packs, held elsewhere.
struct PackRecords {
    std::vector<CategoryData>& categories;
    std::vector<ItemData>& items;
    std::vector<RoleData>& roles;
    std::vector<Product>& products;
};
