/*
 * Chooses the app event to present and holds it for the views to read. New content on the bus, or
 * the interval in Update, leads to RefreshEvent, which picks an event and classes it as upcoming
 * or running. When no event is left, it clears the holder and hides the views.
 */
#include "services/engagement/events/AppEventsManager.h"

#include "engine/device/Device.h"
#include "engine/time/Clock.h"
#include "foundation/config/AppConfigManager.h"
#include "services/engagement/ContentList.h"

namespace {

constexpr int SecondsBetweenSelections = 30;

struct DatedEvent {
    AppEvent event;
    QDateTime start;
    QDateTime end;
};

// Of the events that have not ended, the one that starts first. One whose dates cannot be read is skipped.
std::optional<DatedEvent> FirstUnfinishedEvent(const QDateTime& now)
{
    std::optional<DatedEvent> first;
    for (const AppEvent& event : ContentList<AppEvent>("event")) {
        const std::optional<QDateTime> start = AppEventsManager::ParseDate(event.startDate);
        const std::optional<QDateTime> end = AppEventsManager::ParseDate(event.endDate);
        // The end is inclusive: at 12:00 an event from 10:00 to 12:00 still counts, and it wins
        // over one starting at 13:00. Of two with the same start, the earlier in the list stays.
        if (start && end && (now < *start || now <= *end) && (!first || *start < first->start))
            first = DatedEvent{event, *start, *end};
    }
    return first;
}

} // namespace

std::optional<QDateTime> AppEventsManager::ParseDate(const QString& text)
{
    QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!date.isValid()) {
        // The short form's two-digit year would land in the last century.
        const QLocale culture(Device::Instance()->Culture());
        // Reducing "yyyy" to "yy" first keeps the second step from doubling it: "d/M/yy" and
        // "d/M/yyyy" both end as "d/M/yyyy".
        const QString form = culture.dateTimeFormat(QLocale::ShortFormat).replace("yyyy", "yy").replace("yy", "yyyy");
        date = culture.toDateTime(text.trimmed(), form);
    }
    return date.isValid() ? std::optional(date.toLocalTime()) : std::nullopt;
}

void AppEventsManager::RefreshEvent()
{
    if (!AppConfigManager::IsEnabled(&AppConfig::events)) {
        _activeEvent.reset();
        RefreshViews();
        return;
    }

    // Read once, so that the selection and the test for upcoming below agree on the time.
    const QDateTime now = Clock::Instance()->Now();
    const std::optional<DatedEvent> found = FirstUnfinishedEvent(now);
    if (!found) {
        _activeEvent.reset();
        if (appEventButton)
            appEventButton->Hide();
        if (eventsViewController && eventsViewController->Visible())
            eventsViewController->Hide(true);
    } else if (now < found->start) {
        PopulateEvent(found->event, found->start, EventType::Upcoming);
    } else {
        PopulateEvent(found->event, found->end,
                      found->event.products.empty() ? EventType::CurrentInfo : EventType::CurrentThanks);
    }
}

void AppEventsManager::PopulateEvent(const AppEvent& appEvent, const QDateTime& date, EventType eventType)
{
    // Stored before the views refresh, because they read it back through ActiveEvent().
    _activeEvent = ActiveEventHolder{eventType, appEvent, date};
    RefreshViews();
}

void AppEventsManager::Awake()
{
    // secsTo gives 0 for an invalid date, so without this start value the interval in Update would
    // never elapse.
    _lastDate = Clock::Instance()->Now();
}

void AppEventsManager::Update()
{
    const QDateTime now = Clock::Instance()->Now();
    if (_lastDate.secsTo(now) < SecondsBetweenSelections)
        return;
    _lastDate = now;
    RefreshEvent();
}

void AppEventsManager::OnGameEvent(const GameEvent& event)
{
    if (event.EventName == ToolsDataManager::FinishPreparingContentEvent)
        RefreshEvent();
}

void AppEventsManager::RefreshViews()
{
    if (eventsViewController)
        eventsViewController->Refresh();
    if (appEventButton)
        appEventButton->Refresh();
}
