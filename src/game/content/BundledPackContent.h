// Corrects the active content, which may be an older snapshot from the server, with the packs that the app itself
// carries: the whole sports pack, and the title of the pack of unexpected places.
#pragma once

#include "foundation/content/StringTable.h"
#include "game/content/ContentRecords.h"

#include <QSet>

namespace BundledPackContent {

inline constexpr auto SportsPackId = "pack_sports";
inline constexpr auto UnexpectedPlacesTitleKey = "category.17.name";

// Changes the lists and the tables in place.
void Apply(const PackRecords& active, QHash<QString, StringTable>& tables);
// The same, with the built-in records given.
void Apply(const PackRecords& active, QHash<QString, StringTable>& tables, const PackRecords& builtIn);

// True when it replaced the active sports pack.
bool MergeSportsPack(const PackRecords& active, const PackRecords& builtIn);
bool HasUnexpectedPlacesIdentity(const std::vector<CategoryData>& categories, const std::vector<Product>& products);
bool AddUnexpectedPlacesCopyKeys(QSet<QString>& keys, const PackRecords& active, const PackRecords& builtIn);

} // namespace BundledPackContent
