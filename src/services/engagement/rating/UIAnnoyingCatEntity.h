// One figure of the mascot. It fidgets for as long as it is enabled, and can shed a tear.
#pragma once

#include "engine/scene/FeedbackPlayer.h"
#include "engine/scene/SceneComponent.h"

class UIAnnoyingCatEntity : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FeedbackPlayer* tearFeedbacks MEMBER tearFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* hideTearFeedbacks MEMBER hideTearFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* shakeFeedbacks MEMBER shakeFeedbacks REQUIRED)

public:
    void PlayTear();
    void StopTear();

private:
    void OnEnable() override;
    void OnDisable() override;

    FeedbackPlayer* tearFeedbacks = nullptr;
    FeedbackPlayer* hideTearFeedbacks = nullptr;
    FeedbackPlayer* shakeFeedbacks = nullptr;
    bool _isTearActive = false;
};
