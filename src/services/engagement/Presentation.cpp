#include "services/engagement/Presentation.h"

#include "foundation/downloads/DownloadManager.h"
#include "ui/localization/LocalizationManager.h"

void ShowTranslation(TextNode* label, const QString& key)
{
    const LocalizationManager* localization = LocalizationManager::Instance();
    localization->ApplyText(label, localization->GetTranslatedText(key));
}

Task<> ShowDownloadedPicture(ImageNode* image, QString url)
{
    if (const std::optional<Sprite> picture = co_await DownloadManager::DownloadRemoteTexture(url))
        image->SetSprite(picture);
}
