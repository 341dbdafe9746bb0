// Writes the app's version and build number on a label.
#pragma once

#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"

class BuildUIHelper : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlainTextNode* label MEMBER label REQUIRED)

private:
    void Start() override;

    PlainTextNode* label = nullptr;
};
