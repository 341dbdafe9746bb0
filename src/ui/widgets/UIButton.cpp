/*
 * Switches a button between its regular and disabled looks, and turns a click into feedback
 * followed by a signal. Awake finds the image and keeps its sprite as the one to return to, so
 * before it has run SetDisabled leaves the image alone.
 */
#include "ui/widgets/UIButton.h"

#include "engine/scene/Stage.h"
#include "engine/storage/Resources.h"

namespace {

constexpr qreal DisabledIconAlpha = 0.5;

} // namespace

void UIButton::SetDisabled(bool disabled)
{
    _disabled = disabled;
    if (_image)
        _image->SetSprite(disabled ? Resources::Instance()->LoadSprite(disabledSprite) : _enabledSprite);
    title->setVisible(!disabled);
    disabledTitle->setVisible(disabled);
    if (icon)
        icon->SetAlpha(disabled ? DisabledIconAlpha : 1);
}

void UIButton::OnButtonClick()
{
    clickFeedbacks->Play();
    (_disabled ? disabledFeedbacks : regularFeedbacks)->Play();
    emit onButtonClick(this);
}

void UIButton::Awake()
{
    _image = FindDescendants<ImageNode>(button).value(0);
    if (_image)
        _enabledSprite = _image->GetSprite();
}
