// One row of the language screen. A tap sets its language.
#pragma once

#include "engine/nodes/Button.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"
#include "ui/localization/locales/LocaleInfo.h"

class UILanguageButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* title MEMBER title REQUIRED)
    Q_PROPERTY(Button* button MEMBER button REQUIRED)
    // Rows show no flag: the item around the icon is hidden.
    Q_PROPERTY(ImageNode* icon MEMBER icon)

public:
    void Init(const LanguagePickerOption& pickerOption, Action onClickCallback);

protected:
    virtual void OnButtonClick();

private:
    void Awake() override { connect(button, &Button::clicked, this, &UILanguageButton::OnButtonClick); }

    TextNode* title = nullptr;
    Button* button = nullptr;
    ImageNode* icon = nullptr;
    LanguagePickerOption _pickerOption;
    Action _onClickCallback;
};
