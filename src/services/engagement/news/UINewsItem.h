// One entry of the news popup.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"
#include "services/engagement/SupportContent.h"

// REQUIRED makes QML refuse an entry that leaves a node unset, so Init uses all three without null
// checks.
class UINewsItem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* title MEMBER title REQUIRED)
    Q_PROPERTY(TextNode* description MEMBER description REQUIRED)
    Q_PROPERTY(ImageNode* image MEMBER image REQUIRED)

public:
    // NewsViewController calls this right after instantiating the entry, once QML has bound the
    // nodes.
    void Init(const AppNews& appNews);

private:
    TextNode* title = nullptr;
    TextNode* description = nullptr;
    ImageNode* image = nullptr;
};
