/*
 * Copies packs, locations and role names out of the database into plain structures. The texts are
 * read during the call, so packs already returned keep their old language after a change of
 * locale.
 */
#include "legacy/database/GameDataPack.h"

namespace {

GameDataPackLocation Describe(const DB_Location& location)
{
    QStringList roles;
    // A location that no role points at yields none, which becomes an empty list of roles.
    for (const DB_Role& role : location.RelatedRoleListUsinglocationRelation().value_or(DB_Role::List()))
        roles.append(role.localizedName().Get());
    return {location.localizedName().Get(), roles, location};
}

GameDataPack Describe(const DB_Pack& pack)
{
    std::vector<GameDataPackLocation> locations;
    for (const DB_Location& location : pack.locations().Get().value_or(DB_Location::List()))
        locations.push_back(Describe(location));
    return {pack.localizedName().Get(), std::move(locations), pack.updated().Get(), pack};
}

} // namespace

std::vector<GameDataPack> GameData::GetPacks() const
{
    std::vector<GameDataPack> packs;
    for (const DB_Pack& pack : DB_Pack::FindEntities())
        packs.push_back(Describe(pack));
    return packs;
}
