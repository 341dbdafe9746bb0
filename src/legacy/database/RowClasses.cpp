/*
 * Holds the operations that need the complete row classes, which the column header only declares.
 * Reverse lookups name the table and field that point here, and the edits of a pack read its whole
 * list, change it and write it back.
 */
#include "legacy/database/RowClasses.h"

using namespace Database;

std::optional<DB_Pack::List> LocationColumns::RelatedPackListUsinglocationsRelation() const
{
    return PointedAtBy<DB_Pack, "locations", FieldKind::Relations>();
}

std::optional<DB_Role::List> LocationColumns::RelatedRoleListUsinglocationRelation() const
{
    return PointedAtBy<DB_Role, "location", FieldKind::Relation>();
}

std::optional<DB_Localization::List> LocaleColumns::RelatedLocalizationListUsingcurrentRelation() const
{
    return PointedAtBy<DB_Localization, "current", FieldKind::Relation>();
}

void DB_Pack::locations_Add(const std::optional<DB_Location>& related) const
{
    if (!related)
        throw Error("Can not add a related entity, cause value is null");
    DB_Location::List listed = locations().Get().value_or(DB_Location::List());
    listed.push_back(*related);
    locations().Set(listed);
}

void DB_Pack::locations_Remove(const std::optional<DB_Location>& related) const
{
    if (!related)
        throw Error("Can not remove a related entity, cause value is null");
    if (std::optional<DB_Location::List> listed = locations().Get()) {
        // Rows are equal when table and id match, so a separately looked up copy of the location
        // is removed as well.
        std::erase(*listed, *related);
        locations().Set(listed);
    }
}

QString DB_UIText::GetLocalizedText(const QString& key)
{
    // The key is the row's name, not its id.
    const std::optional<DB_UIText> row = GetEntity(key);
    return row ? row->localizedText().Get() : QString();
}

std::optional<AudioClip> DB_UIText::GetLocalizedAudio(const QString& key)
{
    const std::optional<DB_UIText> row = GetEntity(key);
    return row ? row->audio().Get() : std::nullopt;
}

DB_Locale DB_Locale::NewEntity(const DB_Localization& owner, Id entityId)
{
    // The row must be in its table before the owner is set: the cell asks for the row's index,
    // which raises for a row that was never added.
    const DB_Locale locale = NewEntity(entityId);
    locale.Localization().Set(owner);
    return locale;
}
