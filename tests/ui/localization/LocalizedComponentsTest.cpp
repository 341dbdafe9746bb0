/*
 * Checks that texts, pictures and the language screen follow the locale, first as single
 * components and then in the whole game. LaunchWithTexts() loads the objects and then the tables,
 * in which "code" translates to the locale's own code, so a text shows directly which locale it
 * was built for. A call to SetLocale() is expected to reach the components at once, without a
 * frame in between. The last test starts the game itself and changes the language through its
 * screens.
 */
#include "support/GameTest.h"
#include "ui/localization/LanguageViewController.h"
#include "ui/localization/LocalizationTest.h"
#include "ui/localization/LocalizedText.h"

namespace {

class LocalizedComponents : public LocalizationTest {
protected:
    void LaunchWithTexts(const QString& objects)
    {
        Launch(objects);
        Manager().Init(Tables(), nullptr);
    }

    // Sets the locale and stays in it, so the order of calls within a test matters. The file path
    // tells which picture was taken.
    QString PictureIn(const QString& locale)
    {
        Manager().SetLocale(locale);
        return Find<ImageNode>()->GetSprite()->file;
    }
};

// Persian comes first and German second, so the direction has to be switched back as well as on. A
// component without an identifier leaves the node's own text alone.
TEST_F(LocalizedComponents, TextsFollowTheLocaleAndItsDirection)
{
    LaunchWithTexts(R"(TextNode { LocalizedText { identifier: "code" } }
                       PlainTextNode { objectName: "plain"; LocalizedText { identifier: "code" } }
                       TextNode { objectName: "keyless"; text: "mine"; LocalizedText { } })");
    for (const QString locale : {"fa-IR", "de"}) {
        Manager().SetLocale(locale);
        EXPECT_EQ(Find<TextNode>()->Text(), locale);
        EXPECT_EQ(Find<TextNode>()->IsRightToLeft(), locale == "fa-IR");
        EXPECT_EQ(Find<PlainTextNode>("plain")->Text(), locale);
    }
    EXPECT_EQ(Find<TextNode>("keyless")->Text(), "mine");
}

TEST_F(LocalizedComponents, ATextFollowsItsKeyAndCatchesUpWhenEnabledAgain)
{
    LaunchWithTexts(R"(TextNode { LocalizedText { identifier: "code" } })");
    auto* component = Find<LocalizedText>();
    component->SetIdentifier("english only");
    EXPECT_EQ(Find<TextNode>()->Text(), "Hello");

    component->SetActive(false);
    // Neither the new key nor the new locale shows while the component is inactive; on enabling,
    // both are caught up with in one go, and "nl" appears.
    component->SetIdentifier("code");
    Manager().SetLocale("nl");
    EXPECT_EQ(Find<TextNode>()->Text(), "Hello");
    component->SetActive(true);
    EXPECT_EQ(Find<TextNode>()->Text(), "nl");
}

// The entry for "ru" does not serve its variant ru-KZ, which gets the default image.
TEST_F(LocalizedComponents, AListedPictureIsForItsExactLocale)
{
    LaunchWithTexts(R"(ImageNode { LocalizedImage { defaultImage: "emblem"
        localizedImages: LocalizedImageItem { locale: "ru"; image: "online" } } })");
    EXPECT_THAT(PictureIn("ru"), HasText("online"));
    EXPECT_THAT(PictureIn("ru-KZ"), HasText("emblem"));
}

// Russian has no picture of its own and is asked for right after German, so the German one stays;
// the original emblem does not come back. French then replaces it.
TEST_F(LocalizedComponents, ALocalesOwnPictureStaysUntilAnotherHasOne)
{
    // The files are written before the launch so that the new engine finds them.
    for (const QString locale : {"de", "fr"})
        assets.Write("localization/" + locale + "/images/emblem.svg", R"(<svg viewBox="0 0 1 1"/>)");
    LaunchWithTexts(R"(ImageNode { source: "emblem"; LocalizedImageAuto { } })");
    EXPECT_THAT(PictureIn("en"), Not(HasText("localization/")));
    EXPECT_THAT(PictureIn("de"), HasText("localization/de/"));
    EXPECT_THAT(PictureIn("ru"), HasText("localization/de/"));
    EXPECT_THAT(PictureIn("fr"), HasText("localization/fr/"));
}

TEST_F(LocalizedComponents, ATapOnTheLanguageScreenSetsTheLanguageAndClosesIt)
{
    LaunchWithTexts(R"(
        UICurrentLanguageLabel { languageTitle: current; TextNode { id: current; objectName: "current" } }
        LanguageViewController {
            content: rows
            itemTemplate: UILanguageButton {
                width: 100; height: 50
                title: name; button: area; icon: flag
                Button { id: area; anchors.fill: parent; TextNode { id: name } Item { ImageNode { id: flag } } }
            }
            Column { id: rows; objectName: "rows" }
        })");
    auto* screen = Find<LanguageViewController>();
    screen->Show();
    // A second Show() must not add the rows again; the count below would be doubled.
    screen->Show();
    Step();
    // A Column places its children when it is polished. Without this the rows could still lie on
    // top of each other and the tap could hit the wrong one.
    Find<QQuickItem>("rows")->ensurePolished();
    ASSERT_THAT(FindDescendants<UILanguageButton>(screen),
                SizeIs(LocalizationManager::Instance()->GetLanguagePickerOptions().size()));
    EXPECT_FALSE(Find<ImageNode>()->isVisible());

    const QList<TextNode*> titles = FindDescendants<TextNode>(screen);
    // An assertion, since the next line dereferences the search result and needs a match. Persian
    // is the one title that runs right to left.
    ASSERT_EQ(std::ranges::count_if(titles, &TextNode::IsRightToLeft), 1);
    // The parent of the title is the row's button.
    Tap((*std::ranges::find_if(titles, &TextNode::IsRightToLeft))->parentItem());
    EXPECT_EQ(Translate("code"), "fa-IR");
    // The label outside the screen names the new language in its own script and takes on its
    // direction.
    EXPECT_EQ(Find<TextNode>("current")->Text(), "فارسی");
    EXPECT_TRUE(Find<TextNode>("current")->IsRightToLeft());
    EXPECT_FALSE(screen->Visible());
    EXPECT_THAT(recorded->qtWarnings, IsEmpty());
}

using LanguageOfTheScene = GameTest;

TEST_F(LanguageOfTheScene, PersianRunsRightToLeftAndMirrorsTheLayoutUntilAnotherLanguageIsChosen)
{
    options.culture = "fa";
    Launch();
    // Compares the layout with the text: mirrored, OnRules lies to the right of OnRate. Nodes are
    // looked up on each call, so it can be used again after the language has changed. The result
    // says which way both run.
    const auto mirroredAndRightToLeft = [&] {
        const qreal rules = phone->Node("home/OnRules")->mapToScene({}).x();
        const qreal rate = phone->Node("home/OnRate")->mapToScene({}).x();
        const bool rightToLeft = qobject_cast<TextNode*>(phone->Node("home/home.play"))->IsRightToLeft();
        EXPECT_EQ(rules > rate, rightToLeft);
        return rightToLeft;
    };
    EXPECT_TRUE(mirroredAndRightToLeft());

    Press("home/language");
    // Rows count from 0 in picker order, so 12 is Persian and 2 is German. Each title keeps the
    // direction of its own language while the game is in Persian.
    phone->Await("language/items/12");
    EXPECT_TRUE(qobject_cast<TextNode*>(phone->Node("language/items/12/title"))->IsRightToLeft());
    EXPECT_EQ(phone->Text("language/items/2/title"), "Deutsch");
    EXPECT_FALSE(qobject_cast<TextNode*>(phone->Node("language/items/2/title"))->IsRightToLeft());
    Press("language/items/2");
    phone->Await("home/OnPlay");
    EXPECT_EQ(phone->Text("home/home.play"), "Spielen");
    EXPECT_FALSE(mirroredAndRightToLeft());
}

} // namespace
