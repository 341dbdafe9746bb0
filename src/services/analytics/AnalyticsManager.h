// The one entry point for analytics. It tidies names, adds the common context and hands each event or error to the
// providers. A provider that raises is skipped for that call, with a warning.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"
#include "services/analytics/EventData.h"

class AnalyticsManager : public SceneComponent, public PersistentSingleton<AnalyticsManager> {
    Q_OBJECT
    QML_ELEMENT
    // Each counts for every interface of AnalyticsProviders.h that it implements.
    Q_PROPERTY(QQmlListProperty<QObject> providers READ Providers)
    // Logs the name of every event also in a release build.
    Q_PROPERTY(bool debugLogEvents MEMBER debugLogEvents)

public:
    void LogEvent(const QString& eventName, const EventData& eventData = {});
    void RecordNonFatal(const std::exception& exception, const QString& context);
    void SetCrashKey(const QString& key, const QString& value);
    void OnDeepLinkActivated(const QString& url);

signals:
    void eventLogged(const QString& name);

private:
    void Awake() override;
    QQmlListProperty<QObject> Providers() { return {this, &providers}; }

    QList<QObject*> providers;
    bool debugLogEvents = false;
};
