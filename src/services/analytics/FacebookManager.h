// An analytics provider that does nothing.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"
#include "services/analytics/AnalyticsProviders.h"

// Every method body is empty, so code that holds it as an IAnalyticsProvider needs no special
// case. OnFacebookInitialized is not called from here, not even after InitializeFacebook.
class FacebookManager : public SceneComponent, public PersistentSingleton<FacebookManager>, public IAnalyticsProvider {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() override { }
    void LogEvent(const QString&, const EventData&) override { }
    void LogUTMCampaign(const QString&, const QString&, const QString&) override { }

    void InitializeFacebook() { }
    void OnFacebookInitialized() { }
    void RequestATTAuthorization() { }
};
