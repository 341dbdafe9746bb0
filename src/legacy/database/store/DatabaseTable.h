// A table of the game database: the identifiers of its rows in order, and the fields that hold their values.
// Unloading destroys it, so `destroyed` is its unload notification and a QPointer to it clears itself.
#pragma once

#include "legacy/database/store/DatabaseField.h"

#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>

namespace Database {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : runtime_error(message.toStdString())
    {
    }
};

enum class TableKind { Plain, Settings, Nested, Localization };

class Table : public QObject {
public:
    Table(const QString& name, TableKind kind);

    const QString& Name() const { return _name; }
    TableKind Kind() const { return _kind; }

    auto Fields() const { return _fields | std::views::values; }
    // Raises when the table has no field with the identifier that goes with that name.
    Field& GetField(const QString& name) const;
    // Raises too when the field is of another kind.
    Field& GetField(const QString& name, FieldKind kind) const;
    // The relation by which the rows of a nested table point at their owners. It is named after the owners' table.
    Field& OwnerField(const Table& owners) const { return GetField(owners.Name(), FieldKind::Relation); }
    // Fields come before the first row.
    void AddField(const QString& name, FieldKind kind, Table* target);

    int CountRows() const { return static_cast<int>(_rows.size()); }
    // The identifier of the row that the asset lists under that name, whatever it is called later.
    Id AssetRowId(const QString& rowName) const { return Id::Of(_name + '/' + rowName); }
    Id IdAt(int index) const { return _rows.at(index); }
    std::optional<int> IndexOf(Id row) const;
    // The first row of that name.
    std::optional<int> IndexOf(const QString& rowName) const;
    // Appends a row of empty values and returns its identifier. Raises when another row has it.
    Id AddRow(Id row);

private:
    Id FieldId(const QString& name) const { return Id::Of(_name + '.' + name); }

    QString _name;
    TableKind _kind;
    std::map<Id, std::unique_ptr<Field>> _fields;
    Ids _rows;
    std::map<Id, int> _indexes;
};

using Tables = std::map<Id, std::unique_ptr<Table>>;

} // namespace Database
