/*
 * Reads and writes the cells of one column. Plain values and relations lie in _values, a localized
 * cell holds the identifier of a row in the target table, and a nested cell is worked out from the
 * rows that point back at its owner.
 */
#include "legacy/database/store/DatabaseField.h"

#include "legacy/database/store/GameDatabase.h"

namespace Database {

Field::Field(Table& table, const QString& name, FieldKind kind, Table* target)
    : _table(table)
    , _name(name)
    , _kind(kind)
    , _target(target)
{
}

Value Field::Get(int index) const
{
    if (_kind == FieldKind::Nested)
        return _target->OwnerField(_table).RowsPointingAt(_table.IdAt(index));
    if (!IsLocalized())
        return _values.at(index);

    const Ids& versions = std::get<Ids>(_values.at(index));
    // With the locale "en" this reads the field "en" of the target table. A cell without a row of
    // versions reads as an empty string.
    return versions.empty() ? QString() : CurrentVersions().Get(*_target->IndexOf(versions.front()));
}

void Field::Set(int index, Value value)
{
    if (IsLocalized()) {
        Ids& versions = std::get<Ids>(_values.at(index));
        // The first write creates the row of versions, in which the other locales stay empty.
        if (versions.empty())
            versions.push_back(_target->AddRow(Id::New()));
        CurrentVersions().Store(*_target->IndexOf(versions.front()), std::move(value));
    } else {
        Store(index, std::move(value));
    }
    emit GameDatabase::Get().Events().valueChanged(_table.Name(), _name, index);
}

Ids Field::RowsPointingAt(Id row) const
{
    Ids rows;
    for (int index = 0; index < _table.CountRows(); ++index) {
        if (std::ranges::count(std::get<Ids>(_values[index]), row) > 0)
            rows.push_back(_table.IdAt(index));
    }
    return rows;
}

void Field::Store(int index, Value value)
{
    _values.at(index) = std::move(value);
}

void Field::AddRow()
{
    // The alternative chosen here must fit the kind, because Get, Set and RowsPointingAt take Ids
    // out with std::get, which raises on another type.
    if (_target)
        _values.emplace_back(Ids());
    else if (_kind == FieldKind::Flag)
        _values.emplace_back(false);
    else
        _values.emplace_back(QString());
}

bool Field::IsLocalized() const
{
    // Relies on the localized kinds standing together in FieldKind.
    return _kind >= FieldKind::LocalizedText && _kind <= FieldKind::LocalizedAudio;
}

Field& Field::CurrentVersions() const
{
    return _target->GetField(GameDatabase::Get().CurrentLocale());
}

} // namespace Database
