// How the local server behaves. The defaults are those of a Nakama server that nobody has configured.
#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

namespace server {

struct Options {
    QString key = "defaultkey";
    std::chrono::seconds tokenLifetime{60};
    std::chrono::seconds refreshTokenLifetime = std::chrono::hours(1);
    std::chrono::milliseconds pingInterval = std::chrono::seconds(15);
    // A peer that says nothing for this long is dropped.
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(25);
    // Seconds since 1970, by which tokens expire.
    std::function<qint64()> now = QDateTime::currentSecsSinceEpoch;
};

} // namespace server
