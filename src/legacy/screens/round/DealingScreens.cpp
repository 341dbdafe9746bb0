/*
 * Leads the players through the deal, from the candidate locations to the seat number and on to
 * that seat's card. After a card the path either returns to the seat screen for the next player or
 * goes on to the questions. The round itself lives in Game(), so these screens keep no state of
 * their own between scenes.
 */
#include "legacy/screens/round/DealingScreens.h"

#include "game/round/MainController.h"
#include "legacy/database/RowClasses.h"

namespace Legacy {

void AvailableLocations::Start()
{
    connect(parade, &CandidateParade::began, this,
            [] { Game().PlayLocalizedSound(DB_UIText::GetLocalizedAudio("code_available_locations")); });
    connect(parade, &CandidateParade::timeToSayLocation, this, &AvailableLocations::SayLocation);
    connect(parade, &CandidateParade::finished, this, &AvailableLocations::OnNext);
    // Comes after the connections, since a signal emitted from within Begin would otherwise find
    // no receiver.
    parade->Begin();
}

void AvailableLocations::OnNext()
{
    Game().ChangeScene(Constants::SceneNames::Role);
}

void RoleScene::OnNext()
{
    Game().PlaySound(GameAudio::AnySound);
    Game().ChangeScene(Constants::SceneNames::Location);
}

void RoleScene::Start()
{
    // Needs a current player, so a round must have been started before this scene loads.
    playerNumberLabel->SetText(QString::number(Game().currentPlayer.value().order));
}

void Location::OnNext()
{
    Game().PlaySound(GameAudio::AnySound);
    if (Game().NextPlayer())
        Game().ChangeScene(Constants::SceneNames::Role);
    else
        OnQuestionTime();
}

void Location::Start()
{
    card->Reveal(DB_UIText::GetLocalizedText);
}

void Location::OnQuestionTime()
{
    Game().PlaySound(GameAudio::AnySound);
    Game().ChangeScene(Constants::SceneNames::QuestionsTime);
}

} // namespace Legacy
