/*
 * Ties a scene object to a database row by name. The name is resolved again on each call of
 * BoundRow, and three signals lead to valuesChanged, on which the scene reads `values` again.
 */
#include "legacy/database/RowComponent.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "legacy/database/store/GameDatabase.h"

using namespace Database;

RowComponent::RowComponent()
{
    // Choosing another row changes the values too, though nothing in the database has changed.
    connect(this, &RowComponent::rowChanged, this, &RowComponent::valuesChanged);
}

Row RowComponent::BoundRow() const
{
    Table& table = MetaConstraint();
    const Id id = table.AssetRowId(_row);
    if (!table.IndexOf(id))
        throw Error(Format("MB_{0} is bound to no row: \"{1}\" is not the name of a {0}.", table.Name(), _row));
    return {table, id};
}

void RowComponent::Awake()
{
    const DatabaseEvents& events = GameDatabase::Get().Events();
    // Not filtered by row: a change to another row also makes the scene read again.
    connect(&events, &DatabaseEvents::valueChanged, this, &RowComponent::valuesChanged);
    connect(&events, &DatabaseEvents::localeChanged, this, &RowComponent::valuesChanged);
}

QVariantMap RowComponent::Values() const
{
    QVariantMap values;
    // The scene may read this before it has chosen the row.
    if (_row.isEmpty())
        return values;
    Guarded([&] {
        const Row row = BoundRow();
        for (const auto& field : row.Meta().Fields()) {
            const Value value = field->Get(row.Index());
            // Lists of related ids match neither branch and get no entry. Pictures and sounds
            // appear as their stored paths.
            if (const auto* text = std::get_if<QString>(&value))
                values[field->Name()] = *text;
            else if (const auto* flag = std::get_if<bool>(&value))
                values[field->Name()] = *flag;
        }
    });
    return values;
}
