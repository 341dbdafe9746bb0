// What a run of the app has let out: log lines, sounds and links.
#pragma once

#include "engine/Log.h"
#include "engine/device/UrlOpener.h"

#include <QStringList>

// Make it before the engine, so that it takes the place of the desktop's URL opener.
class Recorder : public UrlOpener {
public:
    Recorder();
    ~Recorder() override;

    // Call it once the engine exists.
    void Listen();

    QStringList log;
    QStringList warnings;
    QStringList errors;
    // What Qt itself complained about, QML warnings included.
    QStringList qtWarnings;
    QStringList sounds;
    QStringList urls;

private:
    void Launch(const QUrl& url) override { urls.append(url.toString(QUrl::FullyEncoded)); }
    void Record(const Log::Line& line);

    QtMessageHandler _earlierHandler;
};
