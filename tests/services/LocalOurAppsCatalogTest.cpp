/*
 * Writes bundled promotion files with good and bad entries and checks which apps the local catalog
 * accepts, in which order and with which warnings. Offer collects entries for both files, and
 * Accepted then starts the engine, registers the catalog and lists the names. Offers must
 * therefore come before Accepted. Another test asks the catalog for texts under changing locales.
 */
#include "services/engagement/promotion/LocalOurAppsCatalog.h"

#include "support/SceneTest.h"
#include "ui/localization/LocalizationManager.h"

namespace {

class LocalOurAppsCatalogTest : public SceneTest {
protected:
    // Lists a sound app, but for the changes.
    void Offer(const char* name, const Json& link, const Json& changes = Json::object())
    {
        // The defaults make an app that is accepted, so a test names just the field that spoils
        // it. Both files get the whole list at each call. Links are stored by name, so two apps of
        // one name share the last link.
        Json app{{"name", name}, {"active", true}, {"enabled", true}, {"icon", "icons/star"}};
        app.update(changes);
        apps.push_back(app);
        links[name] = link;
        assets.Patch("content/promo_apps.json", {{"enabled", true}, {"apps", apps}});
        assets.Patch("content/promo_googleplay.json", {{"links", links}});
    }

    QStringList Accepted()
    {
        StartEngine();
        LocalOurAppsCatalog::Register();
        QStringList names;
        for (const OurApp& app : OurAppsCatalog::Current()->Apps())
            names.append(app.name);
        // The catalog counts as enabled exactly when it has an app to offer.
        EXPECT_EQ(OurAppsCatalog::Current()->Enabled(), !names.isEmpty());
        return names;
    }

    static constexpr auto Link = "https://store.example/app";
    // Starts with a null entry, which the catalog has to pass over in each test that offers
    // something.
    Json apps = Json::array({nullptr});
    Json links;
};

TEST_F(LocalOurAppsCatalogTest, AcceptsOnlyLiveAppsWithASafeLinkAndAnIcon)
{
    // Listed first but sorted last by its order of 5. "first" and "second" have no order and keep
    // the sequence in which they were offered.
    Offer("last", Link, {{"order", 5}});
    Offer("first", Link);
    Offer("second", Link);
    Offer("inactive", Link, {{"active", false}});
    Offer("disabled", Link, {{"enabled", false}});
    Offer("", Link);
    Offer("unlinked", nullptr);
    Offer("plain", "http://store.example/");
    Offer("relative", "/app");
    // What stands before the @ is user information, so the host is really evil.example.
    Offer("disguised", "https://store.example@evil.example/");
    // Neither twin is accepted. The one with order 1 lacks its icon, which gives the single
    // warning, and the other is dropped too although its icon exists.
    Offer("twin", Link, {{"order", 2}});
    Offer("twin", Link, {{"order", 1}, {"icon", "icons/missing"}});

    EXPECT_THAT(Accepted(), ElementsAre("first", "second", "last"));
    EXPECT_THAT(recorded->warnings, ElementsAre("Missing bundled promotion icon: twin"));
}

TEST_F(LocalOurAppsCatalogTest, IsEmptyAsShippedForAnotherStoreAndWhenDamaged)
{
    EXPECT_THAT(Accepted(), IsEmpty());

    Offer("app", Link);
    // A catalog for another store is a valid one, so it is empty without a warning.
    assets.Patch("content/promo_googleplay.json", {{"store", "another"}});
    EXPECT_THAT(Accepted(), IsEmpty());
    EXPECT_THAT(recorded->warnings, IsEmpty());

    // Links must be an object; an array makes the catalog invalid, and this time there is a
    // warning.
    assets.Write("content/promo_googleplay.json", R"({"store": "googleplay", "links": []})");
    EXPECT_THAT(Accepted(), IsEmpty());
    EXPECT_THAT(recorded->warnings, ElementsAre("Invalid bundled promotion catalog; promotions are hidden."));
}

TEST_F(LocalOurAppsCatalogTest, TextsFallBackToEnglish)
{
    // "blank" is present but empty in German, which counts as missing. A key that no language has
    // gives an empty text.
    assets.Write("content/localizations_en.json", R"({"both": "Game", "blank": "Fun"})");
    assets.Write("content/localizations_de.json", R"({"both": "Spiel", "blank": ""})");
    assets.Write("content/localizations_fr.json", "{damaged");
    Load("LocalizationManager {}");
    // Made before the locale is chosen, so the texts must follow the locale at each call.
    const LocalOurAppsCatalog catalog("googleplay");

    LocalizationManager::Instance()->SetLocale("de");
    EXPECT_EQ(catalog.GetText("both"), "Spiel");
    EXPECT_EQ(catalog.GetText("blank"), "Fun");
    EXPECT_EQ(catalog.GetText("nowhere"), "");
    // The French file can't be parsed, so its texts come from English.
    LocalizationManager::Instance()->SetLocale("fr");
    EXPECT_EQ(catalog.GetText("both"), "Game");
}

} // namespace
