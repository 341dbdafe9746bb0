/*
 * Links the rules screen's buttons to the book and to the way home.
 */
#include "game/screens/rules/RulesViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

void RulesViewController::OnNext()
{
    if (book->TurnPage())
        return;
    OnBack();
    // Runs after OnBack has ended the listening, so the jump to page 0 plays no whoosh.
    book->Rewind();
}

void RulesViewController::OnBack()
{
    Game().PlaySound(GameAudio::Back);
    book->Listen(false);
    UIManager::Move(&UIManager::rules, &UIManager::home);
}

void RulesViewController::UpdateUI()
{
    ViewController::UpdateUI();
    book->UpdateTexts();
    book->Listen(true);
}
