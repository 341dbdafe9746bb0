// A button with a disabled look. It reports taps also while disabled; subscribers ask Disabled themselves.
#pragma once

#include "engine/nodes/Button.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/PanelGroup.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/FeedbackPlayer.h"

// Ties together the parts of a button that QML hands over as properties: the control, two titles
// of which SetDisabled shows one, an optional icon and the feedback players. SetDisabled changes
// the flag and the look in one call, and a click reads that flag to choose its feedback.
class UIButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString disabledSprite MEMBER disabledSprite)
    // The first image in it is the one that changes.
    Q_PROPERTY(Button* button MEMBER button REQUIRED)
    Q_PROPERTY(TextNode* title MEMBER title REQUIRED)
    Q_PROPERTY(TextNode* disabledTitle MEMBER disabledTitle REQUIRED)
    Q_PROPERTY(PanelGroup* icon MEMBER icon)
    Q_PROPERTY(FeedbackPlayer* clickFeedbacks MEMBER clickFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* regularFeedbacks MEMBER regularFeedbacks REQUIRED)
    Q_PROPERTY(FeedbackPlayer* disabledFeedbacks MEMBER disabledFeedbacks REQUIRED)

public:
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled);
    Q_INVOKABLE void OnButtonClick();

signals:
    void onButtonClick(UIButton* sender);

private:
    void Awake() override;

    bool _disabled = false;
    // Null until Awake, and after it when the button holds no image; the titles and the icon still
    // change then.
    ImageNode* _image = nullptr;
    // The sprite that the image had in Awake, put back when the button is enabled.
    std::optional<Sprite> _enabledSprite;
    QString disabledSprite;
    Button* button = nullptr;
    TextNode* title = nullptr;
    TextNode* disabledTitle = nullptr;
    // May stay null, unlike the parts marked as required.
    PanelGroup* icon = nullptr;
    FeedbackPlayer* clickFeedbacks = nullptr;
    FeedbackPlayer* regularFeedbacks = nullptr;
    FeedbackPlayer* disabledFeedbacks = nullptr;
};
