// Zooms the main camera, on the first frame, so that a picture fits the screen.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/scene/SceneComponent.h"

class CameraAdjust : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageNode* target MEMBER target)
    // Of these, the first that is set counts: the target fills the screen's width, fills its height, or shows whole.
    Q_PROPERTY(bool verticalFit MEMBER verticalFit)
    Q_PROPERTY(bool horizontalFit MEMBER horizontalFit)
    Q_PROPERTY(bool entireAreaFit MEMBER entireAreaFit)

private:
    void Start() override;

    ImageNode* target = nullptr;
    bool verticalFit = false;
    bool horizontalFit = false;
    bool entireAreaFit = false;
};
