#pragma once

#include <QString>

// A built-in sound.
struct AudioClip {
    bool operator==(const AudioClip&) const = default;

    // The last part of its resource path.
    QString name;
    QString file;
};
