// Hands links to the device. Only web, store and mail links get that far.
#pragma once

#include "engine/Singleton.h"

#include <QUrl>

class UrlOpener : public Singleton<UrlOpener> {
public:
    virtual ~UrlOpener() = default;

    void Open(const QString& link);
    void OpenStorePage(const QString& packageId) { Open("market://details?id=" + packageId); }

private:
    virtual void Launch(const QUrl& url) = 0;
};
