// One column of a table: a value for each row. It is destroyed when its table is unloaded.
#pragma once

#include "legacy/database/store/DatabaseId.h"

#include <QObject>

#include <variant>
#include <vector>

namespace Database {

class Table;

enum class FieldKind {
    Name,
    Text,
    String,
    Flag,
    Sprite,
    Audio,
    LocalizedText,
    LocalizedString,
    LocalizedSprite,
    LocalizedAudio,
    Relation,
    Relations,
    Nested,
};

using Ids = std::vector<Id>;
// Sprites and audio clips are resource paths. A relation to one row is a list of at most one.
using Value = std::variant<QString, bool, Ids>;

class Field : public QObject {
public:
    // The target is the table that a relation points into, or the one that holds the versions of a localized value.
    Field(Table& table, const QString& name, FieldKind kind, Table* target);

    const QString& Name() const { return _name; }
    FieldKind Kind() const { return _kind; }
    bool HasTarget() const { return _target; }
    Table& Target() const { return *_target; }

    // A localized field reads and writes the version of the current locale.
    Value Get(int index) const;
    void Set(int index, Value value);
    // The rows of this field's table whose value points at that row.
    Ids RowsPointingAt(Id row) const;

    // The value as it is stored, which for a localized field is the row that holds its versions.
    void Store(int index, Value value);
    void AddRow();

private:
    bool IsLocalized() const;
    Field& CurrentVersions() const;

    Table& _table;
    QString _name;
    FieldKind _kind;
    Table* _target;
    std::vector<Value> _values;
};

} // namespace Database
