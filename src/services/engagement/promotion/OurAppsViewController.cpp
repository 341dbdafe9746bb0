/*
 * Rebuilds the app entries on each Show, and has TryShow ration how often that happens.
 */
#include "services/engagement/promotion/OurAppsViewController.h"

void OurAppsViewController::Show()
{
    ViewController::Show();
    UIOurAppButton::Rebuild(_ourApps, itemTemplate, content);
}

void OurAppsViewController::TryShow()
{
    // Calls made while the catalog is disabled aren't counted. With showAttempts at 2, the first
    // call returns and the second shows.
    if (!OurAppsCatalog::Current()->Enabled() || ++_showAttempts < showAttempts)
        return;
    Show();
    _showAttempts = 0;
}
