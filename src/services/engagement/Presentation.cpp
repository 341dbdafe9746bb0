/*
 * Awaits the download with its own copy of the URL, then sets the sprite.
 */
#include "services/engagement/Presentation.h"

#include "foundation/downloads/DownloadManager.h"

Task<> ShowDownloadedPicture(ImageNode* image, QString url)
{
    if (const std::optional<Sprite> picture = co_await DownloadManager::DownloadRemoteTexture(url))
        image->SetSprite(picture);
}
