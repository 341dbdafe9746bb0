/*
 * Keeps rows and fields in step: a row has the same position in _rows and in the fields, provided
 * that these were added first, and _indexes maps its identifier back to that position. Fields are
 * found by a hash of the table's and the field's name.
 */
#include "legacy/database/store/DatabaseTable.h"

#include "engine/Format.h"

namespace Database {

Table::Table(const QString& name, TableKind kind)
    : _name(name)
    , _kind(kind)
{
}

Field& Table::GetField(const QString& name) const
{
    const auto found = _fields.find(FieldId(name));
    if (found == _fields.end())
        throw Error(Format("The game database has no field {0}.{1}.", _name, name));
    return *found->second;
}

Field& Table::GetField(const QString& name, FieldKind kind) const
{
    Field& field = GetField(name);
    if (field.Kind() != kind)
        throw Error(Format("The field {0}.{1} of the game database is of the wrong kind.", _name, name));
    return field;
}

void Table::AddField(const QString& name, FieldKind kind, Table* target)
{
    _fields.emplace(FieldId(name), std::make_unique<Field>(*this, name, kind, target));
}

std::optional<int> Table::IndexOf(Id row) const
{
    const auto found = _indexes.find(row);
    return found == _indexes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> Table::IndexOf(const QString& rowName) const
{
    const Field& names = GetField("name");
    for (int index = 0; index < CountRows(); ++index) {
        // Only identifiers are indexed, so a search by name compares the current values row by
        // row.
        if (names.Get(index) == Value(rowName))
            return index;
    }
    return std::nullopt;
}

Id Table::AddRow(Id row)
{
    // CountRows is read before the push, so the first row gets 0. A duplicate raises before _rows
    // or a field has changed.
    if (!_indexes.emplace(row, CountRows()).second)
        throw Error(Format("Two rows of the table {0} have the same identifier.", _name));
    _rows.push_back(row);
    for (const auto& field : Fields())
        field->AddRow();
    return row;
}

} // namespace Database
