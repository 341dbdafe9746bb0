#include "engine/nodes/SpriteRenderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QThreadPool>

#include <algorithm>
#include <span>

namespace {

constexpr qsizetype CacheBytes = 8 << 20;

// Where a picture of that size lies, centred in the request's box.
QRectF Placement(QSizeF natural, const SpriteRenderer::Request& request)
{
    const auto mode = request.preserveAspect ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    QRectF placement({}, natural.scaled(request.size, mode));
    placement.moveCenter(QRectF({}, request.size).center());
    return placement;
}

QRectF Draw(QPainter& painter, const SpriteRenderer::Request& request)
{
    const Sprite& sprite = request.sprite;
    if (sprite.file.endsWith(".svg")) {
        QSvgRenderer drawing(sprite.file);
        const QRectF placement = Placement(drawing.viewBoxF().size(), request);
        painter.setClipRect(placement);
        drawing.render(&painter, placement);
        painter.setClipping(false);
        return placement;
    }

    const QImage pixels = sprite.file.isEmpty() ? sprite.pixels : QImage(sprite.file);
    const QRectF placement = Placement(pixels.size(), request);
    // Cropped before it is scaled: a sliver of a picture, scaled whole to cover the box, could take gigabytes.
    const QRectF shown = placement & QRectF({}, request.size);
    const qreal scale = pixels.width() / placement.width();
    const QRectF source((shown.topLeft() - placement.topLeft()) * scale, shown.size() * scale);
    if (!pixels.isNull() && !shown.isEmpty()) {
        const QImage part = pixels.copy(source.toAlignedRect() & pixels.rect());
        painter.drawImage(shown,
                          part.scaled(shown.toAlignedRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return placement;
}

bool IsOpaque(const QImage& image)
{
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Paint(const SpriteRenderer::Request& request)
{
    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF drawn = Draw(painter, request) & QRectF(image.rect());
    if (request.tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), request.tint);
    }
    if (request.radius > 0) {
        QPainterPath corners;
        corners.addRect(image.rect());
        corners.addRoundedRect(drawn, request.radius, request.radius);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(corners, Qt::black);
    }
    painter.end();

    // An opaque picture is copied to the screen rather than blended, and hides what lies behind it from the renderer.
    if (IsOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

QString SpriteRenderer::Request::Key() const
{
    return sprite.Identity()
        + QString::asprintf(" %dx%d %d %g %x", size.width(), size.height(), preserveAspect, radius,
                            tint.isValid() ? tint.rgba() : 0);
}

SpriteRenderer::SpriteRenderer()
    : _recent(CacheBytes)
{
}

QImage SpriteRenderer::Render(const Request& request)
{
    const QString key = request.Key();
    if (const QImage* pixels = _recent.object(key))
        return *pixels;

    if (!_underWay.contains(key)) {
        _underWay.insert(key);
        _waiting.push_back(request);
        StartWorkers();
    }
    return {};
}

bool SpriteRenderer::FinishAll()
{
    const bool wasBusy = !_underWay.isEmpty();
    while (!_underWay.isEmpty()) {
        AwaitWorkers();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    return wasBusy;
}

// The workers are threads of Qt's global pool, because on any other thread QPainter hands every shape out to that pool
// in slices, which takes several times as long. The rest of the pool stays free for the frames.
void SpriteRenderer::StartWorkers()
{
    for (; !_waiting.empty() && _underWay.size() - std::ssize(_waiting) < WorkerCount; _waiting.pop_front()) {
        _idleWorkers.acquire();
        QThreadPool::globalInstance()->start([this, request = _waiting.front()] {
            QMetaObject::invokeMethod(this,
                                      [this, key = request.Key(), pixels = Paint(request)] { Deliver(key, pixels); });
            _idleWorkers.release();
        });
    }
}

void SpriteRenderer::AwaitWorkers()
{
    _idleWorkers.acquire(WorkerCount);
    _idleWorkers.release(WorkerCount);
}

void SpriteRenderer::Deliver(const QString& key, const QImage& pixels)
{
    _underWay.remove(key);
    _recent.insert(key, std::make_unique<QImage>(pixels).release(), pixels.sizeInBytes());
    StartWorkers();
    emit rendered(key, pixels);
}
