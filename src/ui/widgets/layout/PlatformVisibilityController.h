// Shows what is in it on some platforms only. This build counts as the Android one.
#pragma once

#include "engine/scene/SceneComponent.h"

class PlatformVisibilityController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableForIOS MEMBER EnableForIOS)
    Q_PROPERTY(bool enableForAndroid MEMBER EnableForAndroid)

private:
    void Start() override { setVisible(EnableForAndroid); }

    bool EnableForIOS = true;
    bool EnableForAndroid = true;
};
