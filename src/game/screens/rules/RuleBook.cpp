/*
 * Keeps the texts and the page index in step with the scroll view. While listening, a page change
 * reaches OnPanelChange, which reads the new page and updates the labels.
 */
#include "game/screens/rules/RuleBook.h"

#include "game/round/MainController.h"

void RuleBook::UpdateTexts()
{
    const GameDataRules page = Game().gameData.GetRules().at(curIndex);
    titleLabel->SetText(page.title);
    subtitleLabel->SetText(page.subtitle);
}

void RuleBook::Listen(bool listening)
{
    if (listening)
        connect(scroll, &ScrollSnapView::pageChanged, this, &RuleBook::OnPanelChange, Qt::UniqueConnection);
    else
        disconnect(scroll, &ScrollSnapView::pageChanged, this, &RuleBook::OnPanelChange);
}

bool RuleBook::TurnPage()
{
    if (scroll->CurrentPage() == maxPageIndex)
        return false;
    scroll->GoToNextPage();
    return true;
}

void RuleBook::Rewind()
{
    scroll->GoToPage(0);
    // Set by hand because OnPanelChange doesn't run when listening is off.
    curIndex = 0;
}

void RuleBook::OnPanelChange()
{
    Game().PlaySound(GameAudio::RulesWhoosh);
    curIndex = scroll->CurrentPage();
    UpdateTexts();
}
