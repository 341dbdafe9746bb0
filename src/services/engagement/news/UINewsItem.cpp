/*
 * Fills one entry from a news record: texts are applied at once, the picture by a started task.
 */
#include "services/engagement/news/UINewsItem.h"

#include "services/engagement/Presentation.h"
#include "ui/localization/Translate.h"

void UINewsItem::Init(const AppNews& appNews)
{
    ApplyTranslation(title, appNews.title);
    ApplyTranslation(description, appNews.description);
    StartTask(ShowDownloadedPicture(image, appNews.image));
}
