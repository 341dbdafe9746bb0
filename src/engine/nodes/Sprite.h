// A picture: a built-in file that is drawn at whatever size it is needed, or downloaded pixels.
#pragma once

#include <QImage>
#include <QString>

struct Sprite {
    static Sprite FromPixels(QImage pixels) { return {{}, {}, std::move(pixels)}; }

    // Equal for the very same picture.
    QString Identity() const { return file.isEmpty() ? QString::number(pixels.cacheKey()) : file; }
    bool operator==(const Sprite& other) const { return Identity() == other.Identity(); }

    // The last part of its resource path.
    QString name;
    QString file;
    QImage pixels;
};
