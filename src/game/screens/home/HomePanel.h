// The title picture with its seasonal look, the sound switch and the Rate button.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "ui/widgets/State2Button.h"

class HomePanel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State2Button* soundButton MEMBER soundButton REQUIRED)
    Q_PROPERTY(ImageNode* background MEMBER Background REQUIRED)
    Q_PROPERTY(ImageNode* guys MEMBER Guys REQUIRED)

public:
    // Applies the saved volume to the switch and to the sound.
    void SyncButtons();
    void ShowSeasonalLook();

    Q_INVOKABLE void OnRate();
    Q_INVOKABLE void OnSound(State2Button* button);

private:
    State2Button* soundButton = nullptr;
    ImageNode* Background = nullptr;
    ImageNode* Guys = nullptr;
};
