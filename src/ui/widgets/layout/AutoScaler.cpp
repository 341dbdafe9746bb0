/*
 * Remembers the parent's first size and sets it anew whenever the parent's size or the window's
 * width changes.
 */
#include "ui/widgets/layout/AutoScaler.h"

#include <QQuickWindow>

void AutoScaler::Start()
{
    rectTransform = parentItem();
    parentCanvasRectTransform = window()->contentItem();
    initialWidth = rectTransform->width();
    initialHeight = rectTransform->height();
    // An empty rectangle has no aspect ratio.
    if (rectTransform->size().isEmpty())
        return;

    connect(rectTransform, &QQuickItem::widthChanged, this, &AutoScaler::Scale);
    connect(rectTransform, &QQuickItem::heightChanged, this, &AutoScaler::Scale);
    connect(parentCanvasRectTransform, &QQuickItem::widthChanged, this, &AutoScaler::Scale);
    Scale();
}

void AutoScaler::Scale()
{
    const qreal width = parentCanvasRectTransform->width();
    // A surface of 400 x 300 becomes 800 x 600 in a window 800 wide. The new size signals a change
    // and calls Scale again, which then sets the same size, so the calls end there.
    rectTransform->setSize({width, width * initialHeight / initialWidth});
}
