#include "engine/nodes/ImageNode.h"
#include "engine/time/Clock.h"
#include "services/EngagementTest.h"
#include "services/engagement/events/AppEventsManager.h"

namespace {

using EventType = AppEventsManager::EventType;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

class AppEventsTest : public EngagementTest {
protected:
    AppEventsTest()
    {
        // Reminders are to go to the log, not to the desktop of whoever runs the tests.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        SwitchOn("events");
        assets.Patch(
            "content/localizations_en.json",
            {{"party", "Party"}, {"soon", "It begins"}, {"remind", "Remind me"}, {"ok", "OK"}, {"thanks", "Thanks"}});
    }

    // An event between two moments, given in seconds from now.
    static Json Event(int start, int end, const Json& changes = Json::object())
    {
        const auto date = [](int seconds) {
            return Clock::Instance()->Now().addSecs(seconds).toUTC().toString(Qt::ISODateWithMs);
        };
        Json event{{"start_date", date(start)},
                   {"end_date", date(end)},
                   {"localized_title", "party"},
                   {"localized_push_notification_title", "party"},
                   {"localized_push_notification_description", "soon"},
                   {"localized_remind_button_title", "remind"},
                   {"localized_regular_button_title", "ok"},
                   {"localized_thanks_button_title", "thanks"}};
        event.update(changes);
        return event;
    }

    static void Schedule(const std::vector<Json>& events) { Declare<AppEvent>("event", events); }
    static const auto& Active() { return AppEventsManager::Instance()->ActiveEvent(); }

    void OpenPopup()
    {
        Press("home/events");
        phone->Await("events/OnButtonClick");
    }
    QColor ColorOf(const QString& name) const { return phone->Node(name)->property("color").value<QColor>(); }
};

TEST_F(AppEventsTest, TheFirstEventThatHasNotEndedIsActive)
{
    Launch();
    const Json chosen{{"id", 1}, {"type", "deeplink"}};
    const std::pair<std::vector<Json>, EventType> cases[]{
        {{Event(20, 30), Event(10, 40, chosen), Event(-20, -10)}, EventType::Upcoming},
        {{Event(10, 20), Event(-10, 20), Event(-20, 0, chosen), Event(-20, 50)}, EventType::CurrentInfo},
        {{Event(-20, 10, {{"end_date", "soon"}}), Event(0, 10, {{"id", 1}, {"products", {5}}})},
         EventType::CurrentThanks},
    };
    for (const auto& [events, type] : cases) {
        Schedule(events);
        EXPECT_EQ(Active().value().AppEvent.id, 1);
        EXPECT_EQ(Active().value().EventType, type);
    }
}

TEST_F(AppEventsTest, DatesWithoutAZoneAreLocal)
{
    options.culture = "de-DE";
    Launch();
    for (const char* text : {"2030-07-01T18:30:00", "2030-07-01 18:30", "01.07.2030 18:30"})
        EXPECT_EQ(AppEventsManager::ParseDate(text), QDateTime({2030, 7, 1}, {18, 30})) << text;
    EXPECT_EQ(AppEventsManager::ParseDate("2030-07-01T18:30:00+02:00"), QDateTime({2030, 7, 1}, {16, 30}, Qt::UTC));
}

TEST_F(AppEventsTest, AnEventIsAnnouncedRemindedOfRunAndCleared)
{
    Launch();
    EXPECT_FALSE(phone->Shows("home/timerTitle"));
    Schedule({Event(9 * Minute + 30, 50 * Hour,
                    {{"image", PictureUrl("images/packs/city")}, {"icon", PictureUrl("app_icon")}})});
    EXPECT_TRUE(GetsPicture("home/image"));
    EXPECT_EQ(phone->Text("home/timerTitle"), "Starts in 0d 0h 9m");

    OpenPopup();
    EXPECT_TRUE(GetsPicture("events/image"));
    EXPECT_EQ(phone->Text("events/title"), "Party");
    EXPECT_EQ(phone->Text("events/buttonTitle"), "Remind me");
    phone->Tap("events/OnButtonClick");

    Step(9 * Minute);
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
    EXPECT_THAT(phone->recorded.log, Not(Contains(HasText("Notification:"))));
    Step(Minute);
    EXPECT_THAT(phone->recorded.log, Contains("Notification: Party: It begins"));
    OpenPopup();
    EXPECT_EQ(phone->Text("events/timerTitle"), "Ends in 2d 1h 49m");
    EXPECT_EQ(phone->Text("events/buttonTitle"), "OK");

    Step(50 * Hour);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(phone->Shows("home/timerTitle"));
}

TEST_F(AppEventsTest, SelectionsKeepTheirPaceAndAPastStartSetsNoReminder)
{
    Launch();
    Step(10);
    Schedule({Event(5, Hour)});
    Step(10);
    OpenPopup();
    EXPECT_EQ(Active().value().EventType, EventType::Upcoming);
    phone->Tap("events/OnButtonClick");

    Step(10);
    EXPECT_EQ(Active().value().EventType, EventType::CurrentInfo);
    EXPECT_THAT(phone->recorded.log, Not(Contains(HasText("Notification:"))));
}

TEST_F(AppEventsTest, BadColoursPicturesAndFormatsSpoilNothingElse)
{
    assets.Patch("content/localizations_en.json", {{"event.timer.ends", "Ends in {7} {"}});
    Launch();
    const auto colored = [this](const char* text, const char* button) {
        return Event(0, Hour,
                     {{"products", {5}},
                      {"image", server.Url("/missing")},
                      {"ui_settings", {{"content_text_color", text}, {"thanks_button_text_color", button}}}});
    };
    Schedule({colored("#112233", "#000000")});
    Schedule({colored("#123", "44556680")});
    OpenPopup();

    EXPECT_EQ(ColorOf("events/title").rgba(), 0xFF112233);
    EXPECT_EQ(ColorOf("events/buttonTitle").rgba(), 0x80445566);
    EXPECT_EQ(phone->Text("events/buttonTitle"), "Thanks");
    EXPECT_EQ(phone->Text("events/timerTitle"), "Ends in {7} {");
}

TEST_F(AppEventsTest, NothingShowsWithoutTheSwitch)
{
    assets.PatchConfig({{"events", nullptr}});
    Launch();
    Schedule({Event(0, Hour)});
    Find<EventsViewController>()->TryShow();
    Advance(1);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(phone->Shows("home/timerTitle"));
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
}

} // namespace
