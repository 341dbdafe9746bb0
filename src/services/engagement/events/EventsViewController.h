// The popup of the active app event. While the event is upcoming, its one button sets a reminder.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "ui/framework/ViewController.h"

// The scene supplies the nodes. REQUIRED keeps QML from creating the popup while one is left out,
// and the methods rely on that: they use the nodes without a null check.
class EventsViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageNode* image MEMBER image REQUIRED)
    Q_PROPERTY(TextNode* title MEMBER title REQUIRED)
    Q_PROPERTY(TextNode* description MEMBER description REQUIRED)
    Q_PROPERTY(ImageNode* content MEMBER content REQUIRED)
    Q_PROPERTY(TextNode* timerTitle MEMBER timerTitle REQUIRED)
    Q_PROPERTY(ImageNode* timerImage MEMBER timerImage REQUIRED)
    Q_PROPERTY(TextNode* buttonTitle MEMBER buttonTitle REQUIRED)
    Q_PROPERTY(ImageNode* buttonImage MEMBER buttonImage REQUIRED)

public:
    void Show() override;
    void Hide(bool animated) override;
    Q_INVOKABLE void TryShow();
    // AppEventsManager calls this when it has selected an event, and Show calls it on opening. It
    // can be repeated at will, though each run with an active event starts another picture
    // download.
    void Refresh();
    Q_INVOKABLE void OnButtonClick();

private:
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void OnFrame() override;
    void ShowButton(const QString& titleKey, const QString& textColor, const QString& backgroundColor);

    ImageNode* image = nullptr;
    TextNode* title = nullptr;
    TextNode* description = nullptr;
    ImageNode* content = nullptr;
    // Its text is the countdown, written on each frame.
    TextNode* timerTitle = nullptr;
    ImageNode* timerImage = nullptr;
    TextNode* buttonTitle = nullptr;
    ImageNode* buttonImage = nullptr;
};
