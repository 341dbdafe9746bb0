// Selects the one app event that matters now, when content is ready and every 30 seconds, and hands it to its views.
#pragma once

#include "engine/Singleton.h"
#include "services/engagement/SupportContent.h"
#include "services/engagement/events/UIAppEventButton.h"

#include <QDateTime>

class AppEventsManager : public SceneComponent, public PersistentSingleton<AppEventsManager>, IGameEventListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EventsViewController* eventsViewController MEMBER eventsViewController)
    Q_PROPERTY(UIAppEventButton* appEventButton MEMBER appEventButton)

public:
    enum class EventType { Upcoming, CurrentInfo, CurrentThanks, CurrentDeeplink };

    struct ActiveEventHolder {
        AppEventsManager::EventType EventType;
        ::AppEvent AppEvent;
        // What the countdown runs to: the start of an upcoming event, the end of a running one.
        QDateTime Date;
    };

    // ISO 8601, or a form of the device's culture. Local time, also for a text with a zone.
    static std::optional<QDateTime> ParseDate(const QString& text);

    const std::optional<ActiveEventHolder>& ActiveEvent() const { return _activeEvent; }
    void RefreshEvent();
    void PopulateEvent(const AppEvent& appEvent, const QDateTime& date, EventType eventType);

private:
    void Awake() override;
    void OnEnable() override { EventBus::StartListening(this); }
    void OnDisable() override { EventBus::StopListening(this); }
    void Update() override;
    void OnGameEvent(const GameEvent& event) override;
    void RefreshViews();

    EventsViewController* eventsViewController = nullptr;
    UIAppEventButton* appEventButton = nullptr;
    std::optional<ActiveEventHolder> _activeEvent;
    QDateTime _lastDate;
};
