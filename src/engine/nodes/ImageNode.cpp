/*
 * Asks SpriteRenderer for pixels of the node's size and puts them on the screen as a texture. A
 * change of sprite, look, size or visibility schedules a polish; updatePolish then makes one
 * request for them all, and ShowPixels stores the result and schedules updatePaintNode. A picture
 * that is not yet at hand arrives later through the rendered signal.
 */
#include "engine/nodes/ImageNode.h"

#include "engine/nodes/SpriteRenderer.h"
#include "engine/storage/Resources.h"

#include <QQuickWindow>
#include <QSGImageNode>

ImageNode::ImageNode()
{
    setFlag(ItemHasContents);
    connect(this, &ImageNode::lookChanged, this, &QQuickItem::polish);
    for (const auto changed : {&QQuickItem::visibleChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, changed, this, &QQuickItem::polish);
}

void ImageNode::SetSprite(std::optional<Sprite> sprite)
{
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    // Without this the old sprite would stay up, stretched, until the new one is drawn.
    ShowPixels({});
    polish();
    emit spriteChanged();
}

void ImageNode::SetSource(const QString& path)
{
    _source = path;
    SetSprite(Resources::Instance()->LoadSprite(path));
}

void ImageNode::SetPreserveAspect(bool preserveAspect)
{
    if (std::exchange(_preserveAspect, preserveAspect) != preserveAspect)
        emit lookChanged();
}

void ImageNode::SetColor(const QColor& color)
{
    if (std::exchange(_color, color) != color)
        emit lookChanged();
}

void ImageNode::SetFillAmount(qreal fillAmount)
{
    fillAmount = std::clamp(fillAmount, 0.0, 1.0);
    if (std::exchange(_fillAmount, fillAmount) != fillAmount)
        emit fillAmountChanged();
}

void ImageNode::updatePolish()
{
    // Sizes are in device pixels: 100 by 50 at a density of 2 asks for 200 by 100.
    const qreal density = window()->effectiveDevicePixelRatio();
    const QSize pixelSize = (size() * density).toSize();
    if (!_sprite || !isVisible() || pixelSize.isEmpty()) {
        ShowPixels({});
        return;
    }

    const SpriteRenderer::Request request{*_sprite, pixelSize, _preserveAspect, _radius * density, _color};
    const QImage atHand = SpriteRenderer::Instance()->Render(request);
    // Until the new size has been drawn, the old one is stretched.
    ShowPixels(atHand.isNull() ? _pixels : atHand);
    if (atHand.isNull()) {
        // Connected after ShowPixels, which ends the wait for an earlier picture and would end
        // this one too. The signal also carries the pictures of other requests, hence the key.
        _awaitedPixels = connect(SpriteRenderer::Instance(), &SpriteRenderer::rendered, this,
                                 [this, wanted = request.Key()](const QString& key, const QImage& pixels) {
                                     if (key == wanted)
                                         ShowPixels(pixels);
                                 });
    }
}

QSGNode* ImageNode::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // Owning the old node deletes it when null is returned.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (_pixels.isNull())
        return nullptr;

    if (!node) {
        node.reset(window()->createImageNode());
        // Each new texture then deletes the one before it.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(window()->createTextureFromImage(_pixels));
    node->setSourceRect(_pixels.rect());
    node->setRect(QRectF({}, size().toSize()));
    return node.release();
}

void ImageNode::ShowPixels(const QImage& pixels)
{
    disconnect(_awaitedPixels);
    _pixels = pixels;
    update();
}
