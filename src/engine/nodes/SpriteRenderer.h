// Turns sprites into pixels on worker threads, so that no frame waits for a picture, and keeps the recent ones.
#pragma once

#include "engine/Singleton.h"
#include "engine/nodes/Sprite.h"

#include <QCache>
#include <QColor>
#include <QObject>
#include <QSemaphore>
#include <QSet>

#include <deque>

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
    ~SpriteRenderer() override { AwaitWorkers(); }

    // The pixels when they are at hand. Otherwise a null image, and `rendered` follows with the request's key.
    QImage Render(const Request& request);
    // Waits for the pictures under way and delivers them. False when there were none.
    bool FinishAll();

signals:
    void rendered(const QString& key, const QImage& pixels);

private:
    static constexpr int WorkerCount = 2;

    void StartWorkers();
    void AwaitWorkers();
    void Deliver(const QString& key, const QImage& pixels);

    QCache<QString, QImage> _recent;
    QSet<QString> _underWay;
    std::deque<Request> _waiting;
    QSemaphore _idleWorkers{WorkerCount};
};
