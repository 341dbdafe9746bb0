// The popup that lists our other apps, and what shows its entry point while there are any.
#pragma once

#include "services/engagement/promotion/UIOurAppButton.h"
#include "ui/framework/ViewController.h"
#include "ui/widgets/UIVisibilityController.h"

class OurAppsViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    // TryShow shows the popup once in this many calls.
    Q_PROPERTY(uint showAttempts MEMBER showAttempts)
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate REQUIRED)
    Q_PROPERTY(QList<UIOurAppButton*> ourApps MEMBER _ourApps)

public:
    void Show() override;
    Q_INVOKABLE void TryShow();

private:
    uint showAttempts = 2;
    QQuickItem* content = nullptr;
    QQmlComponent* itemTemplate = nullptr;
    QList<UIOurAppButton*> _ourApps;
    uint _showAttempts = 0;
};

class UIOurAppsVisibilityController : public UIVisibilityController {
    Q_OBJECT
    QML_ELEMENT

    void OnEnable() override { SetShown(OurAppsCatalog::Current()->Enabled()); }
};
