/*
 * Opens the news and promotion screens of the running app and checks what they list, which
 * pictures they download and which links they open. Apps come either from the bundled files,
 * through BundleAnApp before the launch, or from content that Declare adds to the running app.
 * Pictures are served by the loopback server, and opened links are recorded by the phone.
 */
#include "services/EngagementTest.h"
#include "services/engagement/news/NewsViewController.h"
#include "services/engagement/promotion/OurAppsViewController.h"

namespace {

class NewsAndPromotionTest : public EngagementTest {
protected:
    NewsAndPromotionTest()
    {
        // Titles and descriptions in the records are localization keys, so each key used below
        // needs a text here.
        assets.Patch("content/localizations_en.json",
                     {{"one", "One"}, {"two", "Two"}, {"long", "Long"}, {"short", "Short"}});
    }

    static Json App(const char* name, const Json& changes)
    {
        Json app{{"name", name},
                 {"active", true},
                 {"enabled", true},
                 {"localized_title", name},
                 {"localized_description", "long"},
                 {"localized_short_description", "short"}};
        // Changes replace or add fields. Without a link among them the app has none.
        app.update(changes);
        return app;
    }

    void BundleAnApp() const
    {
        assets.Patch("content/promo_apps.json",
                     {{"enabled", true}, {"apps", Json::array({App("one", {{"icon", "app_icon"}})})}});
        assets.Patch("content/promo_googleplay.json", {{"links", {{"one", "https://store.example/one"}}}});
    }
};

TEST_F(NewsAndPromotionTest, AsShippedNothingIsOffered)
{
    Launch();
    Find<NewsViewController>()->TryShowWithDelay();
    // Twice, because the popup opens on every second call; a single call would prove nothing.
    for (int call = 0; call < 2; ++call)
        Find<OurAppsViewController>()->TryShow();
    // Gives the delayed news time to open, if there were any to show.
    Advance(2);
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
    EXPECT_FALSE(phone->Shows("home/news"));
    EXPECT_FALSE(phone->Shows("home/ourApps"));

    GoToLocations();
    EXPECT_FALSE(phone->Shows("selectLocations/ourAppsContent"));
    EXPECT_FALSE(phone->Shows("selectLocations/promotionLayer"));
}

TEST_F(NewsAndPromotionTest, EachShowingListsTheNewsAfresh)
{
    SwitchOn("news");
    Launch();
    Press("home/news");
    // Without news the popup still opens, with the placeholder in place of the list.
    phone->Await("news/news.empty");
    Press("news/Dismiss");

    // The picture of the second entry never arrives, which keeps its download running until
    // something ends it.
    server.Stall("/slow");
    Declare<AppNews>("news",
                     {{{"localized_title", "two"}, {"image", PictureUrl("images/packs/city")}},
                      {{"localized_title", "one"}, {"image", server.Url("/slow")}}});
    for (const int showings : {1, 2}) {
        Press("home/news");
        EXPECT_TRUE(GetsPicture("news/news/0/image"));
        EXPECT_EQ(phone->Text("news/news/1/title"), "One");
        // On the second showing this proves that the entries were replaced and not added to the
        // earlier two.
        EXPECT_FALSE(phone->Shows("news/news/2"));
        EXPECT_FALSE(phone->Shows("news/news.empty"));
        // The count grows by one per showing, so the unfinished picture is requested again each
        // time.
        EXPECT_TRUE(RunUntil([&] { return server.RequestedPaths().count("/slow") == showings; }));
        Press("news/Dismiss");
    }
    // The download of the entry that was replaced ended with it.
    EXPECT_TRUE(RunUntil([this] { return server.abandoned == 1; }));
}

TEST_F(NewsAndPromotionTest, BundledAppsAreListedInThePopupAndBelowThePacks)
{
    BundleAnApp();
    Launch();
    Press("home/ourApps");
    // The same app is pressed here and again below the packs, hence the same link twice. The popup
    // uses the long description and the list the short one.
    Press("ourApps/ourApps/0/button");
    EXPECT_EQ(phone->Text("ourApps/ourApps/0/description"), "Long");
    EXPECT_TRUE(GetsPicture("ourApps/ourApps/0/icon"));
    Press("ourApps/Dismiss");

    GoToLocations();
    Press("selectLocations/ourApps/0/button");
    EXPECT_EQ(phone->Text("selectLocations/ourApps/0/description"), "Short");
    EXPECT_THAT(phone->recorded.urls, ElementsAre("https://store.example/one", "https://store.example/one"));
}

TEST_F(NewsAndPromotionTest, TryShowOpensTheAppsOnEverySecondCall)
{
    BundleAnApp();
    Launch();
    auto* popup = Find<OurAppsViewController>();
    for (const bool due : {false, true, false, true}) {
        popup->TryShow();
        EXPECT_EQ(popup->Visible(), due);
        // Hidden after each call, so that Visible tells about this call alone.
        popup->Hide(false);
    }
}

TEST_F(NewsAndPromotionTest, TheConfiguredCatalogDownloadsIconsAndOpensNoStrangeLink)
{
    SwitchOn("ourApps");
    Launch();
    // Drops the current catalog before the new apps are announced, so that the configured one can
    // take its place.
    OurAppsCatalog::Reset();
    // "unlinked" has the lowest order but no link, so it is left out. That makes "two" entry 0 and
    // "one" entry 1, with no entry 2.
    Declare<OurApp>(
        "apps",
        {App("one", {{"order", 2}, {"googleplay_url", "file:///etc/passwd"}}), App("unlinked", {{"order", 0}}),
         App("two",
             {{"order", 1}, {"googleplay_url", "https://store.example/two"}, {"icon", PictureUrl("app_icon")}})});

    GoToLocations();
    EXPECT_TRUE(GetsPicture("selectLocations/ourApps/0/icon"));
    EXPECT_FALSE(phone->Shows("selectLocations/ourApps/2"));
    Press("selectLocations/ourApps/0/button");
    // The app with the file link is listed, but pressing it opens nothing, because the link is not
    // a web address.
    Press("selectLocations/ourApps/1/button");
    EXPECT_THAT(phone->recorded.urls, ElementsAre("https://store.example/two"));
}

TEST_F(NewsAndPromotionTest, TheSiblingPromotionLeadsToItsStorePageAndCloses)
{
    Launch();
    GoToLocations();
    // The layer is hidden as shipped, so the test shows it by hand to reach its buttons.
    phone->Node("selectLocations/picker")->property("promotionLayer").value<QQuickItem*>()->setVisible(true);
    Press("selectLocations/OnOpenPromotion");
    Press("selectLocations/OnClosePromotion");
    EXPECT_THAT(phone->recorded.urls, ElementsAre("market://details?id=org.coverstory.sibling"));
    EXPECT_FALSE(phone->Shows("selectLocations/promotionLayer"));
}

using PromotionButtonsTest = SceneTest;

TEST_F(PromotionButtonsTest, OneButtonTogglesAPanelAndOpensAStorePage)
{
    // Three actions share one button. The one without a target must do nothing, and must not keep
    // the others from working.
    Load(R"(Button { width: 50; height: 50
                OurGamesButton { target: panel }
                OurGamesButton { }
                DownloadGameButton { androidBundle: "org.example.other" } }
            Item { id: panel; objectName: "panel"; visible: false })");
    Step();
    for (const bool open : {true, false}) {
        Tap(Find<Button>());
        EXPECT_EQ(Find<QQuickItem>("panel")->isVisible(), open);
    }
    // value(0) gives an empty text if nothing was opened, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(recorded->urls.value(0), "market://details?id=org.example.other");
}

} // namespace
