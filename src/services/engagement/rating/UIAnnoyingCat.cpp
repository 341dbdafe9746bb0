/*
 * Moves one randomly picked figure between large, small and hidden. Start must run first, since it
 * sets the figure that the other methods use. isOnScreen turns a repeated Show or Hide into a
 * no-op, and isButtonActive decides whether a press opens the rate view.
 */
#include "services/engagement/rating/UIAnnoyingCat.h"

#include "engine/Random.h"

void UIAnnoyingCat::Start()
{
    _cat = Random::Instance()->Pick(cats);
    for (UIAnnoyingCatEntity* figure : cats)
        figure->setVisible(figure == _cat);
    resetFeedbacks->Play();
}

void UIAnnoyingCat::ShowLarge()
{
    // Already on screen, it grows from where it stands instead of entering a second time.
    if (std::exchange(isOnScreen, true)) {
        ScaleUp();
        return;
    }
    showLargeFeedbacks->Play();
    isButtonActive = false;
}

void UIAnnoyingCat::ScaleUp()
{
    _cat->StopTear();
    scaleUpFeedbacks->Play();
    isButtonActive = false;
}

void UIAnnoyingCat::Show()
{
    if (std::exchange(isOnScreen, true))
        return;
    _cat->PlayTear();
    showFeedbacks->Play();
    isButtonActive = true;
}

void UIAnnoyingCat::Hide()
{
    if (!std::exchange(isOnScreen, false))
        return;
    hideFeedbacks->Play();
    isButtonActive = false;
}

void UIAnnoyingCat::ScaleDown()
{
    _cat->PlayTear();
    scaleDownFeedbacks->Play();
    displayDialogueFeedbacks->Play();
    isButtonActive = true;
}

void UIAnnoyingCat::OnCatPress()
{
    // Clearing the flag first makes a second press do nothing until Show or ScaleDown sets it
    // again.
    if (std::exchange(isButtonActive, false))
        rateViewController->Show();
}
