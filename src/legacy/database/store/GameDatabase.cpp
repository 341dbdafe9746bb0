/*
 * Loads the tables on the first GetTable and hands out references into them, which are valid until
 * Unload. A lookup goes by the hash of the name and then checks the kind.
 */
#include "legacy/database/store/GameDatabase.h"

#include "engine/Format.h"
#include "engine/storage/Resources.h"
#include "legacy/database/store/DatabaseAsset.h"

using namespace Database;

GameDatabase& GameDatabase::Get()
{
    if (!Instance())
        throw Error("The main scene holds no GameDatabase.");
    return *Instance();
}

Table& GameDatabase::GetTable(const QString& name, TableKind kind)
{
    if (!IsLoaded())
        Load();
    const auto found = _tables->find(Id::Of(name));
    if (found == _tables->end())
        throw Error(Format("The game database has no table {0}.", name));
    if (found->second->Kind() != kind)
        throw Error(Format("The table {0} of the game database is of the wrong kind.", name));
    return *found->second;
}

void GameDatabase::SetCurrentLocale(const QString& locale)
{
    // std::exchange returns the old locale, so setting the same one again emits nothing, and
    // listeners already see the new one.
    if (std::exchange(_currentLocale, locale) != locale)
        emit _events.localeChanged();
}

void GameDatabase::Load()
try {
    const std::optional<QString> asset = Resources::Instance()->LoadText("GameDatabase");
    if (!asset)
        throw Error("its asset is missing.");
    // Assigned only once reading has succeeded, so after a failure IsLoaded stays false and the
    // next GetTable tries again.
    _tables = ReadTables(ParseJson(*asset));
} catch (const std::exception& error) {
    throw Error(Format("The game database cannot be read: {0}", error.what()));
}
