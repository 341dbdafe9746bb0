/*
 * Both components pick a picture by the locale from GetLocale, one from its list and the other by
 * a resource path, and do nothing without an image node.
 */
#include "ui/localization/LocalizedImage.h"

#include "engine/storage/Resources.h"
#include "ui/localization/LocalizationManager.h"

void LocalizedImage::Refresh()
{
    const QString locale = LocalizationManager::Instance()->GetLocale();
    const auto item = std::ranges::find(localizedImages, locale, &LocalizedImageItem::locale);
    if (auto* imageNode = Attached<ImageNode>())
        imageNode->SetSource(item == localizedImages.end() ? defaultImage : (*item)->image);
}

std::optional<Sprite> LocalizedImageAuto::GetImage(const QString& locale) const
{
    if (_defaultImageName.isEmpty())
        return _imageNode->GetSprite();
    // For the locale "de" and the name "title" this looks for localization/de/images/title.
    const std::optional<Sprite> own =
        Resources::Instance()->LoadSprite("localization/" + locale + "/images/" + _defaultImageName);
    return own ? own : _imageNode->GetSprite();
}

void LocalizedImageAuto::Awake()
{
    _imageNode = Attached<ImageNode>();
    // Keeps the name from the start, because Refresh replaces the sprite and later lookups must
    // still use the first name.
    if (_imageNode && _imageNode->HasSprite())
        _defaultImageName = _imageNode->GetSprite()->name;
}

void LocalizedImageAuto::Refresh()
{
    // GetImage uses _imageNode without a check of its own, so it depends on this one.
    if (_imageNode)
        _imageNode->SetSprite(GetImage(LocalizationManager::Instance()->GetLocale()));
}
