/*
 * Builds string-table keys for the rules pages and interface texts and returns their translations.
 */
#include "game/content/GameData.h"

#include "engine/Format.h"
#include "ui/localization/Translate.h"

std::vector<GameDataRules> GameData::GetRules() const
{
    std::vector<GameDataRules> pages;
    // Pages count from 0, so the first title is "Rules.Rules0.localizedTitle".
    for (int page = 0; page < RulesPageCount; ++page) {
        pages.push_back({Translate(Format("Rules.Rules{0}.localizedTitle", page)),
                         Translate(Format("Rules.Rules{0}.localizedSubtitle", page))});
    }
    return pages;
}

QString TranslatedInterfaceText(const QString& name)
{
    return Translate("UIText." + name + ".localizedText");
}
