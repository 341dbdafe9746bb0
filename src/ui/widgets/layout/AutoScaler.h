// Keeps the surface that it was placed in as wide as the window, at the aspect ratio of its first frame.
#pragma once

#include "engine/scene/SceneComponent.h"

class AutoScaler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
    void Scale();

    QQuickItem* rectTransform = nullptr;
    QQuickItem* parentCanvasRectTransform = nullptr;
    qreal initialWidth = 0;
    qreal initialHeight = 0;
};
