/*
 * Sets the camera's orthographic size, half the height it shows, once at start; without a target,
 * a camera or a chosen fit it changes nothing.
 */
#include "ui/widgets/layout/CameraAdjust.h"

#include "engine/nodes/Camera.h"

#include <QQuickWindow>

void CameraAdjust::Start()
{
    Camera* camera = Camera::Instance();
    if (!target || !camera)
        return;

    // A target 1000 wide in a 500 x 1000 window needs a visible height of 2000, so a size of 1000.
    const qreal fillingWidth = target->width() * window()->height() / window()->width() / 2;
    const qreal fillingHeight = target->height() / 2;
    if (verticalFit)
        camera->SetOrthographicSize(fillingWidth);
    else if (horizontalFit)
        camera->SetOrthographicSize(fillingHeight);
    else if (entireAreaFit)
        camera->SetOrthographicSize(std::max(fillingWidth, fillingHeight));
}
