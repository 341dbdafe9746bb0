// The fields of every table of the game database, beside `name`. Read one with `pack.hidden().Get()` and, unless it is
// read-only, write it with `pack.hidden().Set(true)`.
#pragma once

#include "legacy/database/Columns.h"

// Declarations are enough here, because the relation kinds only name these classes. Code that
// reads or writes such a field needs the full classes from RowClasses.h.
class DB_Locale;
class DB_Localization;
class DB_Location;
class DB_Pack;
class DB_Role;

namespace Database {

// Each accessor makes a new cell for the bound row. The quoted text is what the database is asked
// for, together with the kind, so it must match the stored field, whatever the method is called.
struct PackColumns : Columns<"Pack"> {
    auto localizedName() const { return At<"localizedName", LocalizedTextKind>(); }
    auto image() const { return At<"image", SpriteKind>(); }
    // Set replaces the whole list. To change one entry, use locations_Add or locations_Remove of
    // DB_Pack.
    auto locations() const { return At<"locations", ManyRows<DB_Location>>(); }
    auto updated() const { return At<"updated", FlagKind>(); }
    auto hidden() const { return At<"hidden", FlagKind>(); }
};

struct LocationColumns : Columns<"Location"> {
    auto localizedName() const { return At<"localizedName", LocalizedTextKind>(); }
    // Read-only, and each Get asks Resources for the sprite.
    auto image() const { return At<"image", SpriteKind>(); }
    auto thumbnail() const { return At<"thumbnail", SpriteKind>(); }
    auto audio() const { return At<"audio", LocalizedAudioKind>(); }

    // Nothing is stored for these two. They search the other table for rows whose relation field
    // holds this row's id, and give none when there are none.
    std::optional<std::vector<DB_Pack>> RelatedPackListUsinglocationsRelation() const;
    std::optional<std::vector<DB_Role>> RelatedRoleListUsinglocationRelation() const;
};

struct RoleColumns : Columns<"Role"> {
    auto localizedName() const { return At<"localizedName", LocalizedTextKind>(); }
    // The stored side of the link between roles and locations: setting it changes which roles the
    // location finds.
    auto location() const { return At<"location", OneRow<DB_Location>>(); }
};

struct RulesColumns : Columns<"Rules"> {
    auto image() const { return At<"image", SpriteKind>(); }
    auto localizedTitle() const { return At<"localizedTitle", LocalizedTextKind>(); }
    auto localizedSubtitle() const { return At<"localizedSubtitle", LocalizedTextKind>(); }
};

struct UITextColumns : Columns<"UIText"> {
    auto localizedText() const { return At<"localizedText", LocalizedTextKind>(); }
    auto audio() const { return At<"audio", LocalizedAudioKind>(); }
};

struct UISpriteColumns : Columns<"UISprite"> {
    auto sprite() const { return At<"sprite", LocalizedSpriteKind>(); }
};

struct UIStringColumns : Columns<"UIString"> {
    auto localizedString() const { return At<"localizedString", LocalizedStringKind>(); }
};

struct PlayerColumns : Columns<"Player"> {
    auto localizedName() const { return At<"localizedName", LocalizedStringKind>(); }
};

struct LocalizationColumns : Columns<"Localization", TableKind::Settings> {
    // Read-only from this side. A new locale is tied to its owner through its own `Localization`
    // field, as DB_Locale::NewEntity does.
    auto Locale() const { return At<"Locale", NestedRows<DB_Locale>>(); }
    // Holds one locale or none. Setting it to none stores an empty list.
    auto current() const { return At<"current", OneRow<DB_Locale>>(); }
};

struct LocaleColumns : Columns<"Locale", TableKind::Nested> {
    auto Localization() const { return At<"Localization", OneRow<DB_Localization>>(); }
    auto nativeLanguage() const { return At<"nativeLanguage", TextKind>(); }
    auto amazonLanguage() const { return At<"amazonLanguage", TextKind>(); }

    // The localizations that have this locale as `current`, so none for a locale that is not
    // chosen.
    std::optional<std::vector<DB_Localization>> RelatedLocalizationListUsingcurrentRelation() const;
};

// A table that holds the three versions of localized values.
template <Literal TableName, class Kind>
struct VersionColumns : Columns<TableName, TableKind::Localization> {
    // The base depends on the template's parameters. `this->` lets the compiler find At there, and
    // `template` makes it read the following bracket as an argument list.
    auto ru() const { return this->template At<"ru", Kind>(); }
    auto en() const { return this->template At<"en", Kind>(); }
    auto de() const { return this->template At<"de", Kind>(); }
};

using LocalizationTextColumns = VersionColumns<"LocalizationText", TextKind>;
using LocalizationStringColumns = VersionColumns<"LocalizationString", StringKind>;
using LocalizationSpriteColumns = VersionColumns<"LocalizationSprite", SpriteKind>;
using LocalizationAudioColumns = VersionColumns<"LocalizationAudio", AudioKind>;

} // namespace Database
