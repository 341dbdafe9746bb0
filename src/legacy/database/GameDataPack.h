// What GameData::GetPacks makes of the game database, in its current locale.
#pragma once

#include "game/content/GameData.h"
#include "legacy/database/RowClasses.h"

struct GameDataPackLocation {
    QString name;
    QStringList roles;
    DB_Location dB_Location;
};

struct GameDataPack {
    QString name;
    std::vector<GameDataPackLocation> locations;
    bool updated = false;
    DB_Pack dB_Pack;
};
