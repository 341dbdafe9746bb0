// What every row class can do with its table: count, look up, find, iterate and create. Each search has a list of its
// own, so a filter or a comparison may search too.
#pragma once

#include "legacy/database/Columns.h"

#include <functional>

namespace Database {

template <class Self, class TableColumns>
class TypedRow : public Row, public TableColumns {
public:
    using List = std::vector<Self>;
    using Filter = std::function<bool(const Self&)>;
    // Whether the first row goes before the second.
    using Order = std::function<bool(const Self&, const Self&)>;
    using TableColumns::MetaDefault;

    struct Factory {
        static Self NewEntity(Table& meta, Id id = Id::New()) { return Self(meta, id); }
    };

    // Constructing a row does not add it to the table; NewEntity does.
    explicit TypedRow(Id id = Id::New())
        : Row(MetaDefault(), id)
    {
    }

    explicit TypedRow(Table& meta, Id id = Id::New())
        : Row(meta, id)
    {
    }

    Row BoundRow() const final { return *this; }

    static int CountEntities() { return MetaDefault().CountRows(); }

    static std::optional<Self> GetEntity(int index)
    {
        return index >= 0 && index < CountEntities() ? std::optional(RowAt(index)) : std::nullopt;
    }
    static std::optional<Self> GetEntity(Id entityId) { return RowOrNone(MetaDefault().IndexOf(entityId)); }
    static std::optional<Self> GetEntity(const QString& entityName)
    {
        return RowOrNone(MetaDefault().IndexOf(entityName));
    }

    static std::optional<Self> FindEntity(const Filter& filter = {})
    {
        for (int index = 0; index < CountEntities(); ++index) {
            if (Self row = RowAt(index); !filter || filter(row))
                return row;
        }
        return std::nullopt;
    }

    static List FindEntities(const Filter& filter = {}, const Order& sort = {})
    {
        List found;
        for (int index = 0; index < CountEntities(); ++index) {
            if (Self row = RowAt(index); !filter || filter(row))
                found.push_back(row);
        }
        if (sort)
            std::ranges::stable_sort(found, sort);
        return found;
    }

    // Appends to the caller's list and returns it.
    static List& FindEntities(const Filter& filter, List& result, const Order& sort = {})
    {
        std::ranges::copy(FindEntities(filter, sort), std::back_inserter(result));
        return result;
    }

    static void ForEachEntity(const std::function<void(const Self&)>& action, const Filter& filter = {},
                              const Order& sort = {})
    {
        std::ranges::for_each(FindEntities(filter, sort), action);
    }

    static Self NewEntity(Id entityId = Id::New())
    {
        Table& table = MetaDefault();
        const Self row = Factory::NewEntity(table, table.AddRow(entityId));
        emit TableColumns::Events().rowAdded(table.Name(), row.Index());
        return row;
    }

private:
    static Self RowAt(int index) { return Factory::NewEntity(MetaDefault(), MetaDefault().IdAt(index)); }
    static std::optional<Self> RowOrNone(std::optional<int> index) { return index ? GetEntity(*index) : std::nullopt; }
};

} // namespace Database
