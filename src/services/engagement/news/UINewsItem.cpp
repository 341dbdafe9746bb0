#include "services/engagement/news/UINewsItem.h"

#include "services/engagement/Presentation.h"

void UINewsItem::Init(const AppNews& appNews)
{
    ShowTranslation(title, appNews.title);
    ShowTranslation(description, appNews.description);
    StartTask(ShowDownloadedPicture(image, appNews.image));
}
