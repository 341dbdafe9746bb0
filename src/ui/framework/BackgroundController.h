// The picture behind all screens. It cross-fades by bringing the other of its two images to the front.
#pragma once

#include "engine/Singleton.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/FeedbackPlayer.h"
#include "engine/scene/SceneComponent.h"

class BackgroundController : public SceneComponent, public PersistentSingleton<BackgroundController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageNode* image1 MEMBER image1 REQUIRED)
    Q_PROPERTY(ImageNode* image2 MEMBER image2 REQUIRED)
    Q_PROPERTY(FeedbackPlayer* showImage1 MEMBER showImage1 REQUIRED)
    Q_PROPERTY(FeedbackPlayer* showImage2 MEMBER showImage2 REQUIRED)
    Q_PROPERTY(FeedbackPlayer* animateBackground MEMBER animateBackground)
    Q_PROPERTY(FeedbackPlayer* stopBackgroundAnimation MEMBER stopBackgroundAnimation)

public:
    // Without a sprite, only the looping animation changes.
    void SwitchBackground(const std::optional<Sprite>& background, bool animate);

private:
    void Awake() override { _activeBackground = image1; }
    void RefreshAnimation(bool animate);

    ImageNode* image1 = nullptr;
    ImageNode* image2 = nullptr;
    FeedbackPlayer* showImage1 = nullptr;
    FeedbackPlayer* showImage2 = nullptr;
    FeedbackPlayer* animateBackground = nullptr;
    FeedbackPlayer* stopBackgroundAnimation = nullptr;
    ImageNode* _activeBackground = nullptr;
};
