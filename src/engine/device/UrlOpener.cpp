/*
 * Passes a link to the platform's Launch only if its scheme is listed.
 */
#include "engine/device/UrlOpener.h"

#include "engine/Log.h"

void UrlOpener::Open(const QString& link)
{
    static const QStringList allowedSchemes{"http", "https", "market", "mailto"};

    // QUrl lowercases the scheme, so "HTTPS:" matches too.
    const QUrl url(link);
    if (url.isValid() && allowedSchemes.contains(url.scheme()))
        Launch(url);
    else
        Log::Warning("UrlOpener: refused a link that is not a web, store or mail link.");
}
