// The app shell: the frame rate, a screen that stays awake, deep links, and the ways to the store.
#pragma once

#include "engine/device/RateDialog.h"
#include "engine/scene/SceneComponent.h"

class AppManager : public SceneComponent, public PersistentSingleton<AppManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnDeepLinkActivated(const QString& url);
    Q_INVOKABLE void OpenStorePage();
    Q_INVOKABLE void RequestReviewWithDelay();
    Q_INVOKABLE void RequestReview();
    static void PopupClosedMethod(RateDialog::Result result, const QString& comment);

    // The last link received.
    QString deeplinkURL = "[none]";

private:
    void Awake() override;
};
