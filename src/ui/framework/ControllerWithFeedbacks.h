// The root of every screen and popup: a view, and the three players that bring it in and out.
#pragma once

#include "engine/scene/FeedbackPlayer.h"
#include "engine/scene/SceneComponent.h"

class ControllerWithFeedbacks : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FeedbackPlayer* showFeedbacks MEMBER showFeedbacks)
    Q_PROPERTY(FeedbackPlayer* hideFeedbacks MEMBER hideFeedbacks)
    Q_PROPERTY(FeedbackPlayer* hideWithoutAnimationFeedbacks MEMBER hideWithoutAnimationFeedbacks)
    Q_PROPERTY(QQuickItem* view MEMBER view)

public:
    Q_INVOKABLE virtual void Show();
    Q_INVOKABLE virtual void Hide(bool animated);
    virtual void StopAllFeedbacks();

    // Whether the view is on screen, which it still is while it animates out.
    bool IsVisible() const { return view && view->isVisible(); }
    Task<> HideWithDelay(float delay);

protected:
    virtual void OnControllerEnabled();
    virtual void OnControllerDisabled();
    virtual void OnShowComplete() { }
    virtual void OnHideComplete() { }
    virtual void OnFrame();
    virtual void OnAndroidBackButtonClick() { }

    FeedbackPlayer* showFeedbacks = nullptr;
    FeedbackPlayer* hideFeedbacks = nullptr;
    FeedbackPlayer* hideWithoutAnimationFeedbacks = nullptr;
    QQuickItem* view = nullptr;

private:
    void OnEnable() final { OnControllerEnabled(); }
    void OnDisable() final { OnControllerDisabled(); }
    void Update() final { OnFrame(); }

    void ForEachPlayer(void (FeedbackPlayer::*operation)());

    bool isInitialized = false;
    QMetaObject::Connection onHideComplete;
    QMetaObject::Connection onShowComplete;
};
