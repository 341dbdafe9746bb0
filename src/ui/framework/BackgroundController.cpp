/*
 * Switches the looping animation and the background picture, the animation first, so a call with
 * no sprite or the current one still changes it.
 */
#include "ui/framework/BackgroundController.h"

void BackgroundController::SwitchBackground(const std::optional<Sprite>& background, bool animate)
{
    RefreshAnimation(animate);
    if (!background || !_activeBackground || _activeBackground->GetSprite() == background)
        return;

    // With image1 active, image2 gets the new sprite and showImage2 plays; the next change goes
    // the other way.
    const bool toSecond = _activeBackground == image1;
    _activeBackground = toSecond ? image2 : image1;
    _activeBackground->SetSprite(background);
    (toSecond ? showImage2 : showImage1)->Play();
}

void BackgroundController::RefreshAnimation(bool animate)
{
    // Either player may be unset, and then its half is skipped.
    if (FeedbackPlayer* ending = animate ? stopBackgroundAnimation : animateBackground)
        ending->Stop();
    if (FeedbackPlayer* beginning = animate ? animateBackground : stopBackgroundAnimation)
        beginning->Play();
}
