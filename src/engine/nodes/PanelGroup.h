// A group of nodes that fades and takes input as one.
#pragma once

#include "engine/scene/SceneComponent.h"

class PanelGroup : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetAlpha(qreal alpha) { setOpacity(alpha); }
    void SetInteractable(bool interactable) { setEnabled(interactable); }
    // Whether a tap between the group's controls stops here, rather than reaching what lies behind.
    void SetBlocksRaycasts(bool blocks) { setAcceptedMouseButtons(blocks ? Qt::LeftButton : Qt::NoButton); }

private:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};
