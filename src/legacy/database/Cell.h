// One row's value of one field, as a C++ type. Each kind of field says how its stored value is read and, unless the
// kind is read-only, written.
#pragma once

#include "engine/storage/Resources.h"
#include "legacy/database/store/DatabaseTable.h"

namespace Database {

// Lists of related rows are none rather than empty.
template <class RowClass>
std::optional<std::vector<RowClass>> RowsOrNone(Table& table, const Ids& ids)
{
    // Callers rely on this: a list that is present has at least one row, so its front can be taken
    // without a check.
    if (ids.empty())
        return std::nullopt;
    std::vector<RowClass> rows;
    rows.reserve(ids.size());
    for (const Id id : ids)
        rows.push_back(RowClass::Factory::NewEntity(table, id));
    return rows;
}

// For values stored in the very type that C++ uses. If the variant holds another type, std::get
// throws std::bad_variant_access.
template <FieldKind Stored, class T>
struct PlainKind {
    static constexpr FieldKind Kind = Stored;
    using Type = T;

    static T Read(const Field&, const Value& value) { return std::get<T>(value); }
    static Value Write(const T& value) { return value; }
};

// The field stores a path, and each read passes it to the given Resources method. With neither
// Type nor Write, the kind is read-only.
template <FieldKind Stored, auto Load>
struct AssetKind {
    static constexpr FieldKind Kind = Stored;

    static auto Read(const Field&, const Value& path)
    {
        return (Resources::Instance()->*Load)(std::get<QString>(path));
    }
};

using NameKind = PlainKind<FieldKind::Name, QString>;
using TextKind = PlainKind<FieldKind::Text, QString>;
using StringKind = PlainKind<FieldKind::String, QString>;
using FlagKind = PlainKind<FieldKind::Flag, bool>;
using SpriteKind = AssetKind<FieldKind::Sprite, &Resources::LoadSprite>;
using AudioKind = AssetKind<FieldKind::Audio, &Resources::LoadAudio>;
using LocalizedTextKind = PlainKind<FieldKind::LocalizedText, QString>;
using LocalizedStringKind = PlainKind<FieldKind::LocalizedString, QString>;
using LocalizedSpriteKind = AssetKind<FieldKind::LocalizedSprite, &Resources::LoadSprite>;
using LocalizedAudioKind = AssetKind<FieldKind::LocalizedAudio, &Resources::LoadAudio>;

// A single relation is stored as a list of ids too. Reading takes the first, so ids 7 and 9 would
// give row 7, and an empty list gives none.
template <class RowClass>
struct OneRow {
    static constexpr FieldKind Kind = FieldKind::Relation;
    using Type = std::optional<RowClass>;

    static Type Read(const Field& field, const Value& value)
    {
        const auto rows = RowsOrNone<RowClass>(field.Target(), std::get<Ids>(value));
        return rows ? Type(rows->front()) : std::nullopt;
    }

    static Value Write(const Type& row) { return row ? Ids{row->GetId()} : Ids(); }
};

// Has no Write, so a cell of this kind cannot be set.
template <class RowClass>
struct NestedRows {
    static constexpr FieldKind Kind = FieldKind::Nested;

    static auto Read(const Field& field, const Value& value)
    {
        return RowsOrNone<RowClass>(field.Target(), std::get<Ids>(value));
    }
};

// Inherits Read, replaces Kind and adds what Set needs.
template <class RowClass>
struct ManyRows : NestedRows<RowClass> {
    static constexpr FieldKind Kind = FieldKind::Relations;
    using Type = std::optional<std::vector<RowClass>>;

    static Value Write(const Type& rows)
    {
        Ids ids;
        // No rows and an empty vector are both stored as an empty list, and both read back as
        // none. Order and duplicates are kept.
        if (rows)
            std::ranges::transform(*rows, std::back_inserter(ids), &RowClass::GetId);
        return ids;
    }
};

// Use it at once: it does not outlive an unload.
template <class Kind>
class Cell {
public:
    // The index is fixed here, while the row's id is looked up anew for each cell.
    Cell(Field& field, int index)
        : _field(field)
        , _index(index)
    {
    }

    auto Get() const { return Kind::Read(_field, _field.Get(_index)); }

    // The template parameter delays the look at Type until Set is called. Without it, merely
    // naming a cell of a read-only kind would fail to compile, because AssetKind has no Type.
    template <class Writable = Kind>
    void Set(const typename Writable::Type& value) const
    {
        _field.Set(_index, Kind::Write(value));
    }

private:
    Field& _field;
    int _index;
};

} // namespace Database
