// Says, for the first seconds of a run, that this build does not talk to the production servers.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"

class UIEnvironmentLabel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageNode* image MEMBER image)
    Q_PROPERTY(TextNode* environmentTitle MEMBER environmentTitle REQUIRED)

private:
    void Start() override;
    void Hide() { setVisible(false); }

    ImageNode* image = nullptr;
    TextNode* environmentTitle = nullptr;
};
