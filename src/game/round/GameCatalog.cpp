/*
 * Builds the packs and questions on first read and hands out the same objects afterwards. Other
 * methods reach the packs through packs(), so whichever is called first triggers the build. Check
 * marks live in the packs themselves, so building new ones after an invalidation starts again from
 * the first pack's mark alone.
 */
#include "game/round/GameCatalog.h"

#include "engine/Random.h"
#include "foundation/content/ToolsDataManager.h"
#include "foundation/util/RandomExtensions.h"
#include "game/content/DataManager.h"

const std::vector<Pack*>& GameCatalog::packs()
{
    if (_packs)
        return *_packs;

    _packs.emplace();
    for (const Category& category : DataManager::Instance()->CategoryStorage.Categories())
        _packs->push_back(_everyPack.emplace_back(category.ConvertToPack()).get());
    std::ranges::stable_sort(*_packs, {}, &Pack::Order);
    // Must follow the sort, so that the mark lands on the pack shown first.
    if (!_packs->empty())
        _packs->front()->SetChecked(true);
    return *_packs;
}

Pack* GameCatalog::AllLocationsPack()
{
    const auto found = std::ranges::find_if(packs(), &Pack::IsAllLocationsPack);
    return found == packs().end() ? nullptr : *found;
}

std::vector<PackLocation*> GameCatalog::Locations()
{
    std::vector<PackLocation*> all;
    for (Pack* pack : packs()) {
        for (PackLocation& location : pack->locations())
            all.push_back(&location);
    }
    return all;
}

const std::vector<Question>& GameCatalog::RandomQuestions()
{
    if (!_questions) {
        // Set before the lookup: without records the list stays empty and is not looked up again.
        _questions.emplace();
        ResourceData* resources = ToolsDataManager::Instance()->Resources();
        if (const auto* records = resources->GetData<std::vector<QuestionData>>(DataManager::ResourceName::Question))
            _questions.emplace(records->begin(), records->end());
    }
    RandomExtensions::Shuffle(*Random::Instance(), *_questions);
    return *_questions;
}
