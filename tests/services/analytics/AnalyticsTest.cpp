/*
 * Checks how event and parameter names are normalised, and what AnalyticsManager passes on to its
 * providers. Two RecordingProvider objects are handed to a QML scene as context properties, and
 * each writes the calls it receives into a list of strings. The tests then trigger events through
 * the manager, application signals or a tapped button, and compare those lists, the last event's
 * data and the recorded warnings. Launch comes first in each scene test, and some tests clear the
 * list afterwards to drop the startup calls.
 */
#include "engine/device/Application.h"
#include "engine/nodes/Button.h"
#include "foundation/config/AppConfigManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/analytics/AnalyticsTaxonomy.h"
#include "support/SceneTest.h"

#include <QQmlContext>

namespace {

class RecordingProvider : public QObject, public IAnalyticsProvider, public ICrashReportingProvider {
public:
    QStringList calls;
    // Set by LogEvent alone, so it still holds the last event's data after a campaign, key or
    // crash call.
    EventData lastData;
    bool fails = false;

private:
    // Throws before it appends, so a failing provider leaves no entry. Parts are joined by one
    // space each, so empty parts show up as extra spaces: an empty source and medium give
    // "campaign", three spaces, then the campaign.
    void Note(const QStringList& call)
    {
        if (fails)
            throw std::runtime_error("boom");
        calls.append(call.join(' '));
    }

    void Initialize() override { Note({"initialize"}); }
    void LogUTMCampaign(const QString& source, const QString& medium, const QString& campaign) override
    {
        Note({"campaign", source, medium, campaign});
    }
    void RecordNonFatal(const std::exception& error, const QString& context) override
    {
        Note({"crash", error.what(), context});
    }
    void SetCustomKey(const QString& key, const QString& value) override { Note({"key", key, value}); }
    void LogEvent(const QString& name, const EventData& data) override
    {
        Note({name});
        lastData = data;
    }
};

class Analytics : public SceneTest {
protected:
    // The engine has to go here, because the two providers are destroyed before the base class
    // destructor runs and the QML context still points to them.
    ~Analytics() override { engine.reset(); }

    AnalyticsManager& Launch(const QString& objects = {})
    {
        // Started explicitly, even though Load would start a missing engine: the context
        // properties must exist before the scene is created, and a second Launch in one test needs
        // a fresh engine with the current options.
        StartEngine();
        Stage::Instance()->Qml().rootContext()->setContextProperty("first", &first);
        Stage::Instance()->Qml().rootContext()->setContextProperty("second", &second);
        // The null and `this` entries between the recorders show that such entries do not keep the
        // later provider from being served.
        Load("AnalyticsManager { providers: [first, null, this, second] }\n" + objects);
        return *AnalyticsManager::Instance();
    }

    static EventData WithContext(EventData data)
    {
        data.Set("app_version", Application::Version());
        data.Set("platform", "Desktop");
        return data;
    }

    RecordingProvider first;
    RecordingProvider second;
};

TEST(AnalyticsNaming, AnyTextBecomesAName)
{
    // With 39 letters the cases sit right at the limit of 40 characters. Adding "bcd" leaves room
    // for one letter. Adding " b" would be cut after the underscore, which is then trimmed,
    // leaving 39. The "event_" prefix counts too: 6 + 1 + 33 = 40.
    const QString a39(39, 'a');
    const struct {
        QString given, event, parameter;
    } cases[] = {
        {" Level-Up  Done ", "level_up_done", "level_up_done"},
        {"__caféBar__", "caf_bar", "caf_bar"},
        {"9 lives", "event_9_lives", "9_lives"},
        {"_ -", "unknown_event", ""},
        {{}, "unknown_event", ""},
        {a39 + "bcd", a39 + "b", a39 + "b"},
        {a39 + " b", a39, a39},
        {"1" + a39, "event_1" + a39.first(33), "1" + a39},
    };
    for (const auto& [given, event, parameter] : cases) {
        EXPECT_EQ(AnalyticsTaxonomy::NormalizeEventName(given), event);
        EXPECT_EQ(AnalyticsTaxonomy::NormalizeParameterName(given), parameter);
        // Only the event name is checked for validity, since a normalised parameter name may still
        // be empty or start with a digit, as "9_lives" does.
        EXPECT_TRUE(AnalyticsTaxonomy::IsValidName(event));
        EXPECT_FALSE(AnalyticsTaxonomy::IsValidName(given));
    }
}

TEST_F(Analytics, RecordsTheStartPauseAndResume)
{
    Launch();
    emit Application::Instance()->pausedChanged(true);
    emit Application::Instance()->pausedChanged(false);
    EXPECT_THAT(first.calls, ElementsAre("initialize", "app_start", "app_background", "app_foreground"));
    EXPECT_EQ(second.calls, first.calls);
}

TEST_F(Analytics, TidiesParametersAndLaysTheContextOverThem)
{
    options.culture = "de-AT";
    AnalyticsManager& analytics = Launch("LocalizationManager { } DownloadManager { } AppConfigManager { }");
    AppConfigManager::Instance()->SetConfig(Json{{"latestContentVersion", 7}}.get<AppConfig>());

    // "Player Count" and "player-count" become the same name, and the later value, 4, wins. " _"
    // normalises to nothing and is dropped. The caller's locale "xx" gives way to "de", taken from
    // the culture de-AT.
    analytics.LogEvent("Game Start",
                       {{"Player Count", 3}, {" _", 1}, {"Locale", "xx"}, {"player-count", 4}, {"hint", true}});
    EventData expected = WithContext({{"player_count", 4}, {"locale", QString("de")}, {"hint", true}});
    expected.Set("content_version", 7);
    EXPECT_EQ(first.calls.last(), "game_start");
    EXPECT_EQ(first.lastData, expected);
}

TEST_F(Analytics, OnlyADevelopmentBuildLogsEventsAndWarnsOfNames)
{
    Launch().LogEvent("win", {{"1st", 1}});
    EXPECT_THAT(recorded->log, IsEmpty());

    // Takes effect at the next Launch, which also begins a new record, so the expectations below
    // see only the second run.
    options.isDevelopmentBuild = true;
    Launch().LogEvent("win", {{"1st", 1}});
    EXPECT_THAT(recorded->warnings,
                ElementsAre("Analytics taxonomy warning: invalid parameter name '1st' on event 'win'"));
    EXPECT_EQ(recorded->log.last(), "AnalyticsManager: LogEvent win");
}

TEST_F(Analytics, AProviderThatRaisesIsSkippedWithAWarning)
{
    // Set before Launch so that even the initialize call raises.
    first.fails = true;
    AnalyticsManager& analytics = Launch();
    analytics.SetCrashKey("Some Key", "value");
    analytics.OnDeepLinkActivated("app://open?utm_source=a&utm_medium=b&utm_campaign=c");
    analytics.RecordNonFatal(std::out_of_range("too far"), "loading");

    EXPECT_THAT(second.calls,
                ElementsAre("initialize", "app_start", "key Some Key value", "campaign_details", "campaign a b c",
                            "diagnostic_error", "crash too far loading"));
    // The diagnostic event is logged before the crash call, which leaves lastData alone, so its
    // data can still be read here.
    EXPECT_EQ(second.lastData,
              WithContext({{"error_code", "std::out_of_range"}, {"error_message", "too far"}, {"source", "loading"}}));
    // One warning for each call that the second provider received, seven in all. The assertion
    // also guards the index below.
    ASSERT_THAT(recorded->warnings, SizeIs(second.calls.size()));
    // RecordingProvider has no Q_OBJECT macro, so Qt's metaobject reports its class name as
    // QObject.
    EXPECT_EQ(recorded->warnings[1], "AnalyticsManager: Provider event failed for QObject/app_start: boom");
}

TEST_F(Analytics, AttributesOnlyAbsoluteDeepLinks)
{
    Launch();
    first.calls.clear();
    // The empty link is ignored silently, the relative one gives a warning, and only the last one
    // is logged, with its %20 decoded.
    for (const char* link : {"", "open?utm_source=a", "app://open?utm_campaign=spring%20sale"})
        emit Application::Instance()->deepLinkActivated(link);
    EXPECT_THAT(first.calls, ElementsAre("campaign_details", "campaign   spring sale"));
    EXPECT_EQ(first.lastData, WithContext({{"source", {}}, {"medium", {}}, {"campaign", "spring sale"}}));
    EXPECT_THAT(recorded->warnings, ElementsAre("AnalyticsManager: Invalid deep link ignored: open?utm_source=a"));
}

TEST_F(Analytics, AButtonLogsTheEventThatTheSceneGivesIt)
{
    // The first event has no identifier and logs nothing. In the second, the later "via" replaces
    // the earlier one, and the screenName property wins over the "screen_name" entry.
    Launch(R"(Button { width: 50; height: 50
        UIButtonAnalitycsEvent { screenName: "nameless" }
        UIButtonAnalitycsEvent { eventIdentifier: "share"; screenName: "home"; eventDataList: [
            UIButtonEventData { key: "via"; value: "mail" },
            UIButtonEventData { key: "screen_name"; value: "other" },
            UIButtonEventData { key: "via"; value: "chat" } ] } })");
    Step();
    first.calls.clear();
    Tap(Find<Button>());
    EXPECT_THAT(first.calls, ElementsAre("share"));
    EXPECT_EQ(first.lastData, WithContext({{"via", "chat"}, {"screen_name", "home"}}));
}

} // namespace
