// A row of the game database. It holds no values, only which row it is, so it is cheap to copy and safe to keep.
#pragma once

#include "legacy/database/store/DatabaseTable.h"

#include <QPointer>

namespace Database {

class Row {
public:
    Row(Table& meta, Id id)
        : _meta(&meta)
        , _id(id)
    {
    }

    // Raises once the table has been unloaded.
    Table& Meta() const
    {
        if (!_meta)
            throw Error("The table of this row has been unloaded. Look the row up again.");
        return *_meta;
    }

    // Raises for a row that was only constructed, and never added to its table.
    int Index() const
    {
        if (const std::optional<int> index = Meta().IndexOf(_id))
            return *index;
        throw Error("The table " + Meta().Name() + " does not hold this row. NewEntity adds one.");
    }

    Id GetId() const { return _id; }
    bool operator==(const Row& other) const { return _meta == other._meta && _id == other._id; }

private:
    QPointer<Table> _meta;
    Id _id;
};

// What stands for one row of one table: a row class or a row-bound component.
class RowHolder {
public:
    virtual Table& MetaConstraint() const = 0;
    virtual Row BoundRow() const = 0;

protected:
    ~RowHolder() = default;
};

} // namespace Database
