/*
 * Announces the verdict when the screen is updated, and closes the round before going home.
 */
#include "game/screens/win/WinViewController.h"

#include "game/screens/UIManager.h"

void WinViewController::OnNewGame()
{
    Verdict::CloseRound();
    UIManager::Move(&UIManager::win, &UIManager::home);
}

void WinViewController::UpdateUI()
{
    ViewController::UpdateUI();
    verdict->Announce(TranslatedInterfaceText);
}
