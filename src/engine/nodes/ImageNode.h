// Shows a sprite, cropped to cover the node or fitted inside it. It holds pixels only while it is visible, and never
// shows an earlier sprite while the next one is being drawn.
#pragma once

#include "engine/nodes/Sprite.h"

#include <QColor>
#include <QQuickItem>

#include <optional>

class ImageNode : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Setting it shows the built-in sprite at that resource path.
    Q_PROPERTY(QString source WRITE SetSource MEMBER _source NOTIFY spriteChanged)
    Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY spriteChanged)
    Q_PROPERTY(bool preserveAspect MEMBER _preserveAspect NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
    // Tints the sprite. A face without a sprite fills itself with it.
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    // From 0 to 1, for a face that is a bar or a dial.
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)

public:
    ImageNode();

    const std::optional<Sprite>& GetSprite() const { return _sprite; }
    bool HasSprite() const { return _sprite.has_value(); }
    void SetSprite(std::optional<Sprite> sprite);
    void SetSource(const QString& path);

    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserveAspect);
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    qreal FillAmount() const { return _fillAmount; }
    void SetFillAmount(qreal fillAmount);

signals:
    void spriteChanged();
    void lookChanged();
    void fillAmountChanged();

private:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void ShowPixels(const QImage& pixels);

    QString _source;
    std::optional<Sprite> _sprite;
    bool _preserveAspect = false;
    qreal _radius = 0;
    QColor _color;
    qreal _fillAmount = 1;
    QImage _pixels;
    QMetaObject::Connection _awaitedPixels;
};
