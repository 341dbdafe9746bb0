// Turns sprites into pixels on worker threads, so that no frame waits for a picture, and keeps the recent ones.
#pragma once

#include "engine/Singleton.h"
#include "engine/nodes/Sprite.h"

#include <QCache>
#include <QColor>
#include <QObject>
#include <QSet>
#include <QThreadPool>

class SpriteRenderer : public QObject, public Singleton<SpriteRenderer> {
    Q_OBJECT

public:
    struct Request {
        QString Key() const;

        Sprite sprite;
        QSize size;
        // Fit the whole picture inside the size, rather than crop it to cover the size.
        bool preserveAspect;
        qreal radius;
        QColor tint;
    };

    SpriteRenderer();

    // The pixels when they are at hand. Otherwise a null image, and `rendered` follows with the request's key.
    QImage Render(const Request& request);
    // Waits for the pictures under way and delivers them. False when there were none.
    bool FinishAll();

signals:
    void rendered(const QString& key, const QImage& pixels);

private:
    QCache<QString, QImage> _recent;
    QSet<QString> _underWay;
    QThreadPool _workers;
};
