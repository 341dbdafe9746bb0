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

void UIAnnoyingCatEntity::OnDisable()
{
    shakeFeedbacks->Stop();
    StopTear();
}
