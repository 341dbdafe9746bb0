/*
 * Reveals the card on each refresh; Next leads back to the role screen for another seat or on to
 * question time.
 */
#include "game/screens/cards/LocationViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

void LocationViewController::OnNext()
{
    Game().PlaySound(GameAudio::AnySound);
    // The order of the tests matters: online, NextPlayer is not called, so the current player
    // stays the same.
    if (!Game().isMultiplayer && Game().NextPlayer())
        UIManager::Move(&UIManager::location, &UIManager::role);
    else
        OnQuestionTime();
}

void LocationViewController::UpdateUI()
{
    ViewController::UpdateUI();
    card->Reveal(TranslatedInterfaceText);
}

void LocationViewController::OnQuestionTime()
{
    Game().PlaySound(GameAudio::AnySound);
    UIManager::Move(&UIManager::location, &UIManager::questionsTime);
}
