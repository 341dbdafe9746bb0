// A screen or popup. It starts hidden, refreshes whenever it is shown and whenever another screen hides while it is
// visible, and has its own picture for the shared background.
#pragma once

#include "engine/events/EventBus.h"
#include "ui/framework/ControllerWithFeedbacks.h"

#include <QQmlListProperty>

class ViewController : public ControllerWithFeedbacks, public IGameEventListener {
    Q_OBJECT
    QML_ELEMENT
    // The resource path of a sprite; empty keeps the background as it is.
    Q_PROPERTY(QString background MEMBER background)
    Q_PROPERTY(bool animateBackground MEMBER animateBackground)
    Q_PROPERTY(QQmlListProperty<FeedbackPlayer> feedbacksToPlayOnShow READ FeedbacksToPlayOnShow)

public:
    static constexpr auto UpdateActiveControllerUIEvent = "UpdateActiveControllerUIEvent";

    void Show() override;
    void Hide(bool animated) override;
    // For a close button.
    Q_INVOKABLE void Dismiss() { Hide(true); }
    // True from Show until Hide.
    bool Visible() const { return _visible; }

    void OnGameEvent(const GameEvent& event) override;

signals:
    void shown();

protected:
    void Start() override;
    virtual void UpdateUI();

private:
    QQmlListProperty<FeedbackPlayer> FeedbacksToPlayOnShow() { return {this, &feedbacksToPlayOnShow}; }
    Task<> Appear();

    QString background;
    bool animateBackground = false;
    QList<FeedbackPlayer*> feedbacksToPlayOnShow;
    bool _visible = false;
};
