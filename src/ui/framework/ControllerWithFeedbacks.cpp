/*
 * Brings a screen in and out through three optional players. The first OnControllerEnabled
 * initializes them and ties the completion of showing and hiding to OnShowComplete and
 * OnHideComplete, which subclasses can override.
 */
#include "ui/framework/ControllerWithFeedbacks.h"

#include "engine/scene/Stage.h"

void ControllerWithFeedbacks::Show()
{
    if (showFeedbacks)
        showFeedbacks->Play();
}

void ControllerWithFeedbacks::Hide(bool animated)
{
    // A view already hidden needs no exit; with no view set, the player runs regardless.
    if (view && !view->isVisible())
        return;
    // Neither player replaces the other: if the chosen one is unset, nothing plays.
    if (FeedbackPlayer* player = animated ? hideFeedbacks : hideWithoutAnimationFeedbacks)
        player->Play();
}

void ControllerWithFeedbacks::StopAllFeedbacks()
{
    ForEachPlayer(&FeedbackPlayer::Stop);
}

Task<> ControllerWithFeedbacks::HideWithDelay(float delay)
{
    co_await Seconds(delay);
    // Visibility is checked after the wait, so a view hidden in the meantime is left alone.
    Hide(true);
}

void ControllerWithFeedbacks::OnControllerEnabled()
{
    if (std::exchange(isInitialized, true))
        return;
    ForEachPlayer(&FeedbackPlayer::Initialize);
    if (hideFeedbacks)
        onHideComplete = connect(hideFeedbacks, &FeedbackPlayer::completed, this, [this] { OnHideComplete(); });
    if (showFeedbacks)
        onShowComplete = connect(showFeedbacks, &FeedbackPlayer::completed, this, [this] { OnShowComplete(); });
}

void ControllerWithFeedbacks::OnControllerDisabled()
{
    disconnect(onHideComplete);
    disconnect(onShowComplete);
}

void ControllerWithFeedbacks::OnFrame()
{
    // Polled on every update; the handler does nothing unless a subclass overrides it.
    if (Stage::Instance()->BackKeyWentDown())
        OnAndroidBackButtonClick();
}

void ControllerWithFeedbacks::ForEachPlayer(void (FeedbackPlayer::*operation)())
{
    for (FeedbackPlayer* player : {showFeedbacks, hideFeedbacks, hideWithoutAnimationFeedbacks}) {
        if (player)
            (player->*operation)();
    }
}
