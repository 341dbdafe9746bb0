/*
 * Creates one button per app of the current catalog and fills it in. Each button keeps its app and
 * the catalog it came from, so a later tap takes the link from the same source as the texts and
 * icon.
 */
#include "services/engagement/promotion/UIOurAppButton.h"

#include "engine/device/UrlOpener.h"
#include "engine/scene/Stage.h"
#include "services/engagement/Presentation.h"
#include "ui/localization/LocalizationManager.h"

void UIOurAppButton::Rebuild(QList<UIOurAppButton*>& entries, QQmlComponent* entryTemplate, QQuickItem* parent)
{
    Stage::Instance()->DestroyAll(entries);
    for (const OurApp& app : OurAppsCatalog::Current()->Apps()) {
        entries.append(Stage::Instance()->Instantiate<UIOurAppButton>(entryTemplate, parent));
        entries.last()->Init(app);
    }
}

void UIOurAppButton::Init(const OurApp& ourApp)
{
    // A copy is needed because the list that Rebuild loops over is gone once it returns.
    _ourApp = ourApp;
    _catalog = OurAppsCatalog::Current();

    const QString& descriptionKey = placement == Placement::PackList ? ourApp.shortDescriptions : ourApp.description;
    // The catalog has already resolved the key, so ApplyText receives finished text.
    LocalizationManager::Instance()->ApplyText(title, _catalog->GetText(ourApp.title));
    LocalizationManager::Instance()->ApplyText(description, _catalog->GetText(descriptionKey));

    // The icon is the one node QML may leave out.
    if (!icon)
        return;
    if (_catalog->UsesLocalAssets())
        icon->SetSprite(_catalog->GetIcon(ourApp));
    else
        StartTask(ShowDownloadedPicture(icon, ourApp.icon));
}

void UIOurAppButton::OnButtonClick()
{
    // A tap before Init finds no catalog, and an app may have no link; both do nothing.
    if (const QString url = _catalog ? _catalog->GetUrl(_ourApp) : QString(); !url.isEmpty())
        UrlOpener::Instance()->Open(url);
}
