/*
 * Opens links through Qt, exchanging the scheme "market" for a configured web address.
 */
#include "engine/desktop/DesktopUrlOpener.h"

#include "engine/storage/Resources.h"

#include <QDesktopServices>

namespace {

QUrl StoreWebPage(const QUrl& marketLink)
{
    QUrl page(Resources::Instance()->Load<Json>("DesktopSettings").value().at("storeWebPage").get<QString>());
    page.setQuery(marketLink.query());
    return page;
}

} // namespace

void DesktopUrlOpener::Launch(const QUrl& url)
{
    QDesktopServices::openUrl(url.scheme() == "market" ? StoreWebPage(url) : url);
}
