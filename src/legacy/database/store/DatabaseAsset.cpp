/*
 * Turns the parsed asset into linked tables in memory. ReadTables goes over the asset three times:
 * it creates the tables, has ReadShape add their fields and rows, then has ReadValues fill the
 * rows in. A field keeps a plain pointer to its target table, which the returned map owns. A
 * failure inside a member surfaces as an Error that names the path to it.
 */
#include "legacy/database/store/DatabaseAsset.h"

#include "engine/Format.h"

namespace Database {

namespace {

const std::map<QString, TableKind> TableKinds = {
    {"plain", TableKind::Plain},
    {"settings", TableKind::Settings},
    {"nested", TableKind::Nested},
    {"localization", TableKind::Localization},
};

const std::map<QString, FieldKind> PlainKinds = {
    {"name", FieldKind::Name}, {"text", FieldKind::Text},     {"string", FieldKind::String},
    {"flag", FieldKind::Flag}, {"sprite", FieldKind::Sprite}, {"audio", FieldKind::Audio},
};

// The asset writes these with the table that they point into: "relation:Location".
const std::map<QString, FieldKind> PointingKinds = {
    {"localized text", FieldKind::LocalizedText},
    {"localized string", FieldKind::LocalizedString},
    {"localized sprite", FieldKind::LocalizedSprite},
    {"localized audio", FieldKind::LocalizedAudio},
    {"relation", FieldKind::Relation},
    {"relations", FieldKind::Relations},
    {"nested", FieldKind::Nested},
};

// `name` serves only the message, since the key may be an Id that tells a reader nothing.
template <class Map, class Key>
const auto& Known(const Map& map, const Key& key, const QString& name)
{
    if (!map.contains(key))
        throw Error(Format("\"{0}\" is unknown.", name));
    return map.at(key);
}

// Runs `read` on each member of an object, and blames that member for whatever goes wrong.
void ForEachMember(const Json& object, auto read)
{
    for (const auto& [key, member] : object.get_ref<const Json::object_t&>()) {
        try {
            read(QString::fromStdString(key), member);
        } catch (const std::exception& error) {
            // Nested calls prefix one another: a bad kind for the field "image" of the table
            // "Pack" reads: Pack: image: "movie" is unknown.
            throw Error(Format("{0}: {1}", key, error.what()));
        }
    }
}

void ReadShape(Table& table, const Json& description, const Tables& tables)
{
    ForEachMember(description.at("fields"), [&](const QString& name, const Json& type) {
        const QString kind = type.get<QString>().section(':', 0, 0);
        // "relation:Location" splits into "relation" and "Location", while "flag" leaves the
        // target empty. A bare "relation" is therefore looked up in PlainKinds and raises.
        const QString target = type.get<QString>().section(':', 1);
        if (target.isEmpty())
            table.AddField(name, Known(PlainKinds, kind, kind), nullptr);
        else
            table.AddField(name, Known(PointingKinds, kind, kind), Known(tables, Id::Of(target), target).get());
    });
    // Rows follow the fields because Table::AddRow gives an empty value only to fields that
    // already exist.
    for (const Json& row : description.at("rows"))
        table.AddRow(table.AssetRowId(row.at("name").get<QString>()));
}

Ids ReadRelated(const Table& target, const Json& rowNames)
{
    Ids rows;
    for (const QString& name : rowNames.get<std::vector<QString>>()) {
        rows.push_back(target.AssetRowId(name));
        if (!target.IndexOf(rows.back()))
            throw Error(Format("the table {0} has no row \"{1}\".", target.Name(), name));
    }
    return rows;
}

Value ReadValue(const Field& field, const Json& value)
{
    if (field.Kind() == FieldKind::Flag)
        return value.get<bool>();
    if (!field.HasTarget())
        return value.get<QString>();
    // Relations already come as an array. The other pointing kinds come as one name, so "city"
    // becomes ["city"] and both end as a list of identifiers.
    return ReadRelated(field.Target(), field.Kind() == FieldKind::Relations ? value : Json::array({value}));
}

void ReadValues(Table& table, const Json& rows)
{
    // Row `index` of the table is element `index` of the array, since ReadShape added them in that
    // order. Members that a row leaves out keep the empty value from AddRow.
    for (int index = 0; index < table.CountRows(); ++index) {
        ForEachMember(rows.at(index), [&](const QString& name, const Json& value) {
            Field& field = table.GetField(name);
            // Store rather than Set: it writes a localized field's row identifier itself and emits
            // no valueChanged.
            field.Store(index, ReadValue(field, value));
        });
    }
}

} // namespace

Tables ReadTables(const Json& asset)
{
    // In three passes, since fields point at tables and values at rows that may come later.
    Tables tables;
    ForEachMember(asset, [&](const QString& name, const Json& table) {
        const auto kind = table.at("kind").get<QString>();
        tables.emplace(Id::Of(name), std::make_unique<Table>(name, Known(TableKinds, kind, kind)));
    });
    ForEachMember(asset,
                  [&](const QString& name, const Json& table) { ReadShape(*tables[Id::Of(name)], table, tables); });
    ForEachMember(asset,
                  [&](const QString& name, const Json& table) { ReadValues(*tables[Id::Of(name)], table.at("rows")); });
    return tables;
}

} // namespace Database
