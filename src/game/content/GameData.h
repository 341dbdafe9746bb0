// Texts that the game reads by convention rather than from a record: the rules pages and the interface texts.
#pragma once

#include <QString>

#include <functional>
#include <vector>

struct GameDataPack;

struct GameDataRules {
    QString title;
    QString subtitle;
};

class GameData {
public:
    static constexpr int RulesPageCount = 12;

    // The pages in order, in the current language.
    std::vector<GameDataRules> GetRules() const;
    // The packs of the first generation's game database; see legacy/database/GameDataPack.h.
    std::vector<GameDataPack> GetPacks() const;
};

// Where a panel gets an interface text, such as "code_min", from.
using InterfaceTexts = std::function<QString(const QString& name)>;

// The interface text of that name in the string tables.
QString TranslatedInterfaceText(const QString& name);
