// The popup that lists the news, and what shows its entry point while news is switched on.
#pragma once

#include "services/engagement/news/UINewsItem.h"
#include "ui/framework/ViewController.h"
#include "ui/widgets/UIVisibilityController.h"

class NewsViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    // In seconds.
    Q_PROPERTY(int showDelay MEMBER showDelay)
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate REQUIRED)
    Q_PROPERTY(QList<UINewsItem*> news MEMBER _news)

public:
    void Show() override;
    Q_INVOKABLE void TryShow();
    Q_INVOKABLE void TryShowWithDelay() { Invoke(&NewsViewController::TryShow, showDelay); }

private:
    int showDelay = 1;
    QQuickItem* content = nullptr;
    QQmlComponent* itemTemplate = nullptr;
    QList<UINewsItem*> _news;
};

class UINewsButtonVisibilityController : public UIVisibilityController {
    Q_OBJECT
    QML_ELEMENT

    void OnEnable() override;
};
