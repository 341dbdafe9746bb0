#include "services/engagement/rating/UIAnnoyingCatEntity.h"

void UIAnnoyingCatEntity::PlayTear()
{
    if (!std::exchange(_isTearActive, true))
        tearFeedbacks->Play();
}

void UIAnnoyingCatEntity::StopTear()
{
    _isTearActive = false;
    tearFeedbacks->Stop();
    hideTearFeedbacks->Play();
}

void UIAnnoyingCatEntity::OnEnable()
{
    shakeFeedbacks->Play();
    if (_isTearActive)
        tearFeedbacks->Play();
}

void UIAnnoyingCatEntity::OnDisable()
{
    // Out of sight it rests; a tear it was shedding runs again when it is back.
    shakeFeedbacks->Stop();
    tearFeedbacks->Stop();
}
