// Shows a world in the item that it was placed in. Its children are laid out in world units around the origin, which
// it keeps in the middle. The first camera of a scene is the main one.
#pragma once

#include "engine/Singleton.h"

#include <QQuickItem>

class Camera : public QQuickItem, public Singleton<Camera> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal orthographicSize MEMBER _orthographicSize WRITE SetOrthographicSize REQUIRED)

public:
    // Half the visible height, in world units.
    void SetOrthographicSize(qreal size);

private:
    void componentComplete() override;
    void Project();

    qreal _orthographicSize = 0;
};
