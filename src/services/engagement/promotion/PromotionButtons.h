// Two small things for a promotion's button to do.
#pragma once

#include "engine/device/UrlOpener.h"
#include "services/engagement/ButtonAction.h"

// Opens and closes a panel.
class OurGamesButton : public ButtonAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER Target)

public:
    void OnClick() override
    {
        if (Target)
            Target->setVisible(!Target->isVisible());
    }

    QQuickItem* Target = nullptr;
};

// Opens the store page of one app.
class DownloadGameButton : public ButtonAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString iosAppId MEMBER IOSAppId)
    Q_PROPERTY(QString androidBundle MEMBER AndroidBundle REQUIRED)

public:
    void OnClick() override { UrlOpener::Instance()->OpenStorePage(AndroidBundle); }

    QString IOSAppId;
    QString AndroidBundle;
};
