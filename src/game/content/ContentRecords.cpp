/*
 * Reads the content records from JSON. The pack, location and role readers first fill the shared
 * base part, then add their own members.
 */
#include "game/content/ContentRecords.h"

void from_json(const Json& json, BaseContentItem& record)
{
    ReadMember(json, "id", record.id);
    // The text is a key into the string tables, despite the member's name in the JSON.
    ReadMember(json, "localized_name", record.name);
    ReadMember(json, "active", record.active);
    ReadMember(json, "enabled", record.enabled);
    ReadMember(json, "created_at", record.createdAt);
    ReadMember(json, "updated_at", record.updatedAt);
    ReadMember(json, "author", record.author);
    ReadMember(json, "local_id", record.localId);
}

void from_json(const Json& json, CategoryData& record)
{
    // Naming the base type selects its reader; with the type deduced, this function would call
    // itself without end.
    json.get_to<BaseContentItem>(record);
    // Kept optional, so a pack with no product differs from one that names product 0.
    ReadMember(json, "product", record.product);
    ReadMember(json, "order", record.order);
    ReadMember(json, "image_filename", record.image);
    ReadMember(json, "localized_description1", record.descriptions1);
    ReadMember(json, "localized_description2", record.descriptions2);
    ReadMember(json, "localized_description3", record.descriptions3);
    ReadMember(json, "update_status", record.updateStatus);
}

void from_json(const Json& json, ItemData& record)
{
    json.get_to<BaseContentItem>(record);
    ReadMember(json, "category", record.category);
    ReadMember(json, "image_filename", record.image);
    ReadMember(json, "thumbnail_filename", record.thumbnail);
    ReadMember(json, "audio_filename", record.audio);
    ReadMember(json, "localized_roles", record.roles);
    ReadMember(json, "order", record.order);
}

void from_json(const Json& json, RoleData& record)
{
    json.get_to<BaseContentItem>(record);
    // A plain int: a role left at the default 0 is grouped under item 0.
    ReadMember(json, "item", record.item);
}

void from_json(const Json& json, Product& record)
{
    // Product has no shared base part, so it reads its own id.
    ReadMember(json, "id", record.id);
    ReadMember(json, "product_id", record.productId);
    ReadMember(json, "localized_description", record.descriptions);
}
