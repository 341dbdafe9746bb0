// Gives the node that it is placed in its picture or text in the XML string table's language, once, on its first frame.
#pragma once

#include "engine/scene/SceneComponent.h"

class LocalizedObject : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString identifier MEMBER identifier)

private:
    void Start() override;

    QString identifier;
};
