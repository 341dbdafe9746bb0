// Opens links in the desktop's browser or mail program. A store link becomes the store's web page.
#pragma once

#include "engine/device/UrlOpener.h"

class DesktopUrlOpener : public UrlOpener {
    void Launch(const QUrl& url) override;
};
