/*
 * Walks the app through its home screen, popups, rating questions and location picker in a 320 by
 * 568 window, once per language, and checks at each stop that no node is clipped or shows the
 * missing-translation text. The fixture's constructor prepares the options, the server's reply,
 * the saved user and the content, and the test launches only after that. Later checks build on the
 * state that earlier presses left, so the order of the steps matters.
 */
#include "engine/storage/Files.h"
#include "services/EngagementTest.h"
#include "services/engagement/SupportContent.h"

namespace {

// Everything switched on at once, on the smallest phone, in each language.
class ServicePopupsTest : public EngagementTest, public testing::WithParamInterface<const char*> {
protected:
    static constexpr auto Guest = R"({"username": "guest_48213"})";

    ServicePopupsTest()
    {
        options.culture = GetParam();
        server.Serve("/api/account/guest/login/", Guest);
        options.windowSize = {320, 568};
        for (const char* section : {"events", "news", "ratePopup", "guestAccount"})
            SwitchOn(section);
        SetRemoteConfig({{"rate_popup_cat_enabled", true},
                         {"rate_popup_cat_attempts", 1},
                         {"rate_popup_cat_enable_annoying_cat", true}});
        Files::Write(data.filePath("Saves/username"), Guest);

        const Json app =
            Record({{"name", "app"}, {"icon", "app_icon"}, {"localized_short_description", "home.tagline"}});
        assets.Patch("content/promo_apps.json", {{"enabled", true}, {"apps", Json::array({app})}});
        assets.Patch("content/promo_googleplay.json", {{"links", {{"app", "https://store.example/"}}}});
    }

    // Starts from a complete entry and lets the given members override it: passing
    // localized_description as "news.banner" replaces "pack.city.description", while the title and
    // both flags stay.
    static Json Record(const Json& members)
    {
        Json record{{"active", true},
                    {"enabled", true},
                    {"localized_title", "pack.city.name"},
                    {"localized_description", "pack.city.description"}};
        record.update(members);
        return record;
    }

    void ExpectNothingClipped()
    {
        Advance(1);
        // The snapshot is named in the loop's init part because look["nodes"] refers into it, so
        // it must live as long as the loop.
        for (const Json look = phone->Look(); const Json& node : look["nodes"]) {
            EXPECT_EQ(node["clipped"], false) << node;
            EXPECT_NE(node["text"], "NO_LOCALIZATION") << node;
        }
    }
};

TEST_P(ServicePopupsTest, EveryTextFits)
{
    Launch();
    const QString picture = PictureUrl("images/packs/city");
    Declare<AppNews>("news", {Record({{"image", picture}}), Record({{"localized_description", "news.banner"}})});
    Declare<AppEvent>("event",
                      Json::array({Record({{"start_date", "2030-06-28T11:59"},
                                           {"end_date", "2030-07-01"},
                                           {"image", picture},
                                           {"icon", picture},
                                           {"localized_remind_button_title", "news.read"}})}));
    // Ends the test here if the picture does not arrive, since the checks below are meant to run
    // with it on the home screen.
    ASSERT_TRUE(GetsPicture("home/image"));
    ExpectNothingClipped();

    for (const QString popup : {"events", "news", "ourApps"}) {
        Press("home/" + popup);
        ExpectNothingClipped();
        Press(popup + "/Dismiss");
    }

    // The mascot's popup asks after the first round, the other one after the second.
    EXPECT_THAT(FinishRound(), ElementsAre("home", "mascotRate"));
    ExpectNothingClipped();
    Press("mascotRate/OnNegativeFeedback");
    ExpectNothingClipped();
    EXPECT_THAT(FinishRound(), ElementsAre("home", "rate"));
    ExpectNothingClipped();
    Press("rate/OnLater");
    Press("home/OnCatPress");
    phone->Await("mascotRate");
    ExpectNothingClipped();
    Press("mascotRate/OnNegativeFeedback");

    GoToLocations();
    // Sets the layer visible directly, without a tap, so that its texts are on screen for the
    // check that follows.
    phone->Node("selectLocations/picker")->property("promotionLayer").value<QQuickItem*>()->setVisible(true);
    ExpectNothingClipped();
}

INSTANTIATE_TEST_SUITE_P(Languages, ServicePopupsTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "nl", "th", "ko", "fa-IR", "tr-TR",
                                         "pl-PL", "id-ID", "uk-UA", "ky-KG"));

} // namespace
