// Fades the image that it was placed in, by fixed steps, and says when it is done.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/scene/SceneComponent.h"

class FadeInOut : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // Outside an image, neither does anything.
    void FadeIn(Action callback);
    void FadeOut(Action callback);

private:
    static Task<> Raise(ImageNode* rend, Action callback);
    static Task<> Lower(ImageNode* rend, Action callback);
};
