/*
 * Centres the world's origin in the parent and scales it to the parent's height, again after each
 * resize.
 */
#include "engine/nodes/Camera.h"

void Camera::SetOrthographicSize(qreal size)
{
    _orthographicSize = size;
    Project();
}

void Camera::componentComplete()
{
    QQuickItem::componentComplete();
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(parentItem(), changed, this, &Camera::Project);
    Project();
}

void Camera::Project()
{
    if (!isComponentComplete() || _orthographicSize <= 0)
        return;
    const QRectF viewport = parentItem()->boundingRect();
    setPosition(viewport.center());
    // A parent 1000 high and a size of 5 give 1000 / 10, a scale of 100.
    setScale(viewport.height() / (2 * _orthographicSize));
}
