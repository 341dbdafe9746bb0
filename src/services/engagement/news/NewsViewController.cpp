/*
 * Rebuilds the news entries from the "news" content each time the popup is shown. The
 * configuration is checked in TryShow, not in Show, so a direct Show call bypasses the switch.
 */
#include "services/engagement/news/NewsViewController.h"

#include "engine/scene/Stage.h"
#include "foundation/config/AppConfigManager.h"
#include "services/engagement/ContentList.h"

void NewsViewController::Show()
{
    ViewController::Show();
    Stage::Instance()->DestroyAll(_news);
    for (const AppNews& news : ContentList<AppNews>("news")) {
        _news.append(Stage::Instance()->Instantiate<UINewsItem>(itemTemplate, content));
        _news.last()->Init(news);
    }
}

void NewsViewController::TryShow()
{
    if (AppConfigManager::IsEnabled(&AppConfig::news))
        Show();
}

void UINewsButtonVisibilityController::OnEnable()
{
    // While the configuration or its news section is absent, the visibility is left unchanged.
    if (const AppConfig* config = AppConfigManager::Instance()->Config(); config && config->news)
        SetShown(config->news->enabled);
}
