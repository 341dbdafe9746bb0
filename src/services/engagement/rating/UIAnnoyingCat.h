// The mascot of the rate popup. It comes in large with the popup; after a refusal it stays, small and in tears, and a
// press on it asks again.
#pragma once

#include "services/engagement/rating/UIAnnoyingCatEntity.h"
#include "ui/framework/ViewController.h"

class UIAnnoyingCat : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<UIAnnoyingCatEntity> cats READ Cats)
    Q_PROPERTY(FeedbackPlayer* resetFeedbacks MEMBER resetFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* showLargeFeedbacks MEMBER showLargeFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* showFeedbacks MEMBER showFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* hideFeedbacks MEMBER hideFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* scaleUpFeedbacks MEMBER scaleUpFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* scaleDownFeedbacks MEMBER scaleDownFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* displayDialogueFeedbacks MEMBER displayDialogueFeedbacks REQUIRED)
    Q_PROPERTY(ViewController* rateViewController MEMBER rateViewController REQUIRED)

public:
    // Ends with the button off on both paths, entering or growing.
    void ShowLarge();
    void ScaleUp();
    // Enters small, in tears and with the button on. While the cat is on screen, even large, this
    // does nothing; ScaleDown is the way from large to small.
    void Show();
    // Leaves the figure's tear state as it is; only ScaleUp stops the tear.
    void Hide();
    // Does not touch isOnScreen, so it expects a cat that ShowLarge or Show has already brought
    // in.
    void ScaleDown();
    Q_INVOKABLE void OnCatPress();

private:
    QQmlListProperty<UIAnnoyingCatEntity> Cats() { return {this, &cats}; }
    void Start() override;

    // The candidates. Start makes the picked one visible and hides the rest.
    QList<UIAnnoyingCatEntity*> cats;
    FeedbackPlayer* resetFeedbacks = nullptr;
    FeedbackPlayer* showLargeFeedbacks = nullptr;
    FeedbackPlayer* showFeedbacks = nullptr;
    FeedbackPlayer* hideFeedbacks = nullptr;
    FeedbackPlayer* scaleUpFeedbacks = nullptr;
    FeedbackPlayer* scaleDownFeedbacks = nullptr;
    FeedbackPlayer* displayDialogueFeedbacks = nullptr;
    ViewController* rateViewController = nullptr;
    // The picked figure. It is null until Start, so ScaleUp, Show and ScaleDown must come after
    // it.
    UIAnnoyingCatEntity* _cat = nullptr;
    // True after Show and ScaleDown; a press, growing, a large entry and Hide clear it.
    bool isButtonActive = false;
    // Set by ShowLarge and Show, cleared by Hide; scaling leaves it alone.
    bool isOnScreen = false;
};
