// The base of a table's typed fields, which its row class and its row-bound component both inherit. The table and
// each field are looked up on first use and kept until the database unloads them.
#pragma once

#include "legacy/database/Cell.h"
#include "legacy/database/Row.h"
#include "legacy/database/store/GameDatabase.h"

namespace Database {

// A text as a template argument, which gives each table and field a place of its own to be kept in.
template <size_t Size>
struct Literal {
    constexpr Literal(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    char text[Size];
};

template <Literal TableName, TableKind Kind = TableKind::Plain>
class Columns : public virtual RowHolder {
public:
    static Table& MetaDefault()
    {
        static QPointer<Table> kept;
        if (!kept)
            kept = &GameDatabase::Get().GetTable(TableName.text, Kind);
        return *kept;
    }

    static DatabaseEvents& Events() { return GameDatabase::Get().Events(); }

    template <Literal FieldName, FieldKind Expected>
    static Field& KeptField()
    {
        static QPointer<Field> kept;
        if (!kept)
            kept = &MetaDefault().GetField(FieldName.text, Expected);
        return *kept;
    }

    Table& MetaConstraint() const final { return MetaDefault(); }

    auto name() const { return At<"name", NameKind>(); }

protected:
    template <Literal FieldName, class ValueKind>
    Cell<ValueKind> At() const
    {
        return {KeptField<FieldName, ValueKind::Kind>(), BoundRow().Index()};
    }

    // The rows of another table whose relation field points at this row.
    template <class RowClass, Literal FieldName, FieldKind Relation>
    std::optional<std::vector<RowClass>> PointedAtBy() const
    {
        const Field& field = RowClass::template KeptField<FieldName, Relation>();
        return RowsOrNone<RowClass>(RowClass::MetaDefault(), field.RowsPointingAt(BoundRow().GetId()));
    }
};

} // namespace Database
