/*
 * Plays launches, rounds and button presses to see when the two rating popups appear and what
 * their answers lead to. One popup is switched on in the app's configuration, the other, with the
 * mascot, by remote values. Both keep their state in the saved preferences, so relaunching within
 * a test continues where the last run stopped. Store pages and mails are checked through the URLs
 * that the phone records.
 */
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "services/EngagementTest.h"
#include "services/engagement/rating/BaseRateViewController.h"
#include "services/engagement/rating/RateViewController.h"

#include <QUrlQuery>

namespace {

class RatingTest : public EngagementTest {
protected:
    static constexpr auto StorePage = "market://details?id=org.coverstory.game";

    void EnableMascotPopup(int attempts) const
    {
        // Writes the file that the SDK reads at a fetch, so it takes effect with the next launch.
        SetRemoteConfig({{"rate_popup_cat_enabled", true},
                         {"rate_popup_cat_attempts", attempts},
                         {"rate_popup_cat_enable_annoying_cat", true},
                         {"rate_popup_cat_title_localization_key", "news.title"}});
    }

    // One letter for each call of TryShowPopup: "y" when the popup showed.
    template <class Popup>
    std::string Showings(int calls)
    {
        std::string answers;
        // Hide runs after each answer is noted, so the next call starts with a closed popup.
        for (auto* popup = Find<Popup>(); calls-- > 0; popup->Hide(false)) {
            popup->TryShowPopup();
            answers += popup->Visible() ? 'y' : '-';
        }
        return answers;
    }

    QString Mailed(const QString& field) const
    {
        // Takes the last opened URL, so something must have been opened before. Full decoding
        // turns %20, %26 and line breaks back into plain characters.
        return QUrlQuery(QUrl(phone->recorded.urls.last())).queryItemValue(field, QUrl::FullyDecoded);
    }
};

TEST_F(RatingTest, TheConfiguredPopupAsksInThreeRunsAndThenEvery30Days)
{
    SwitchOn("ratePopup");
    const auto launchAfterDays = [this](int days) {
        // Each launch is also a minute later than the one before, so that the runs have different
        // times.
        options.startDate = options.startDate->addDays(days).addSecs(60);
        Launch();
        // The property belongs to the new controller, so it has to be set again after each launch.
        Find<BaseRateViewController>()->setProperty("minNumberOfAttemptsBeforeShow", 2);
        return Showings<BaseRateViewController>(4);
    };

    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(launchAfterDays(0), "--y-");
    // Three launches, each 60 seconds after the last, bring the clock from 12:00 to 12:03.
    EXPECT_THAT(Preferences::Instance()->GetString("RateLastShownDate").toStdString(),
                testing::MatchesRegex(R"(2030-06-15T12:03:[0-9]{2}\.[0-9]{7}[+-][0-9]{2}:[0-9]{2})"));
    // 29 days and a minute are less than 30 days. With one more day and minute the wait is over,
    // and the first call shows the popup without letting two pass.
    EXPECT_EQ(launchAfterDays(29), "----");
    EXPECT_EQ(launchAfterDays(1), "y---");

    // A date that can't be read counts as long past.
    Preferences::Instance()->SetString("RateLastShownDate", "yesterday");
    EXPECT_EQ(launchAfterDays(0), "y---");
    // Six launches, but the one after 29 days showed nothing and is not counted.
    EXPECT_EQ(Preferences::Instance()->GetInt("RateSessionCount"), 5);
}

TEST_F(RatingTest, TheRemotePopupCountsAttemptsAcrossRunsOnlyWhileItIsOn)
{
    Launch();
    // Four calls while the popup is off. If they counted, the first call after switching it on
    // would already show it.
    EXPECT_EQ(Showings<RateViewController>(4), "----");
    EXPECT_EQ(Showings<BaseRateViewController>(1), "-");

    EnableMascotPopup(3);
    // Calls 1 and 2 fall into different runs, and call 3 shows the popup. It shows once per run at
    // most, and in the last run the three attempts are already made, so the first call shows it.
    for (const std::string expected : {"-", "-y-", "y-"}) {
        Launch();
        EXPECT_EQ(Showings<RateViewController>(static_cast<int>(expected.size())), expected);
    }
}

TEST_F(RatingTest, ARoundIsFollowedByOneQuestionAtMost)
{
    SwitchOn("ratePopup");
    EnableMascotPopup(1);
    Launch();

    // The mascot goes first and the configured popup waits for the next round. Once each has been
    // shown, the third round is followed by neither.
    EXPECT_THAT(FinishRound(), ElementsAre("home", "mascotRate"));
    Press("mascotRate/OnNegativeFeedback");
    EXPECT_THAT(FinishRound(), ElementsAre("home", "rate"));
    Press("rate/OnLater");
    EXPECT_THAT(FinishRound(), ElementsAre("home"));
}

TEST_F(RatingTest, GoingToTheStoreEndsAllAsking)
{
    SwitchOn("ratePopup");
    Launch();
    FinishRound();
    Press("rate/OnPositiveFeedback");
    // The popup closes at once, but the store opens only after about a second: not at 0.9, but by
    // 1.1.
    Advance(0.9);
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
    EXPECT_THAT(phone->recorded.urls, IsEmpty());
    Advance(0.2);
    EXPECT_THAT(phone->recorded.urls, ElementsAre(StorePage));

    // Going to the store from one popup also silences the other, even in a later run.
    EnableMascotPopup(1);
    Launch();
    EXPECT_THAT(FinishRound(), ElementsAre("home"));
}

TEST_F(RatingTest, TheMascotStaysAfterARefusalAndAsksAgainWhenPressed)
{
    EnableMascotPopup(1);
    Launch();
    FinishRound();
    // The text of news.title, the key that EnableMascotPopup sets for the title.
    EXPECT_EQ(phone->Text("mascotRate/title"), "News");
    // The mascot has several figures for its moods, and one at a time is visible.
    EXPECT_EQ(
        std::ranges::count(FindDescendants<UIAnnoyingCatEntity>(Find<UIAnnoyingCat>()), true, &QQuickItem::isVisible),
        1);

    Press("mascotRate/OnNegativeFeedback");
    // After the refusal the mascot remains on the home screen, and pressing it opens the popup
    // again.
    Press("home/OnCatPress");
    Press("mascotRate/RateApp");
    // Here the store opens after about three seconds: not at 2.9, but by 3.1.
    Advance(2.9);
    EXPECT_THAT(phone->recorded.urls, IsEmpty());
    Advance(0.2);
    EXPECT_THAT(phone->recorded.urls, ElementsAre(StorePage));
    EXPECT_TRUE(RatePopupController::RateCompleted());
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
    EXPECT_FALSE(Find<UIAnnoyingCat>()->isVisible());
}

TEST_F(RatingTest, TheMascotKeepsStillWhileTheHomeScreenIsAway)
{
    EnableMascotPopup(1);
    Launch();
    // Shown directly, as no round is needed to get to the refusal.
    Find<RateViewController>()->Show();
    Press("mascotRate/OnNegativeFeedback");
    // Collected once, while the mascot is on screen, so the same players are checked before and
    // after leaving.
    const QList<FeedbackPlayer*> players = Find<UIAnnoyingCat>()->findChildren<FeedbackPlayer*>();
    Advance(1);
    EXPECT_TRUE(std::ranges::any_of(players, &FeedbackPlayer::IsPlaying));
    GoToSettings();
    EXPECT_FALSE(std::ranges::any_of(players, &FeedbackPlayer::IsPlaying));

    // Back home, it is still sad.
    Press("settings/OnBack");
    Press("mode/OnBack");
    Advance(1);
    const QList<UIAnnoyingCatEntity*> figures = FindDescendants<UIAnnoyingCatEntity>(Find<UIAnnoyingCat>());
    const auto shown = std::ranges::find_if(figures, &QQuickItem::isVisible);
    // Without a visible figure the iterator would be the end, which must not be dereferenced
    // below.
    ASSERT_NE(shown, figures.end());
    EXPECT_TRUE((*shown)->property("tearFeedbacks").value<FeedbackPlayer*>()->IsPlaying());
}

TEST_F(RatingTest, ARefusalOpensAnEMailWithTheShortenedName)
{
    SwitchOn("ratePopup");
    // The placeholders skip {1} and {2}, and the & and ? would cut the mail short if they were not
    // encoded. Both bodies are the same, so it does not matter which one is used.
    const char* body = "{0}|{3}|{4} & more?";
    assets.Patch("content/localizations_en.json",
                 {{"email.subject", "A + B"}, {"email.body1", body}, {"email.body2", body}});
    Files::Write(data.filePath("Saves/username"), R"({"username": "abcdefghi"})");
    Launch();
    FinishRound();
    Press("rate/OnNegativeFeedback");
    EXPECT_THAT(phone->recorded.urls,
                ElementsAre(HasText("mailto:support@coverstory.example?subject=A%20%2B%20B&body=")));
    // Nine letters are too many: the first four and the last four are kept with a dash between
    // them, so the "e" is lost.
    EXPECT_EQ(Mailed("body"), "cover-story|" + Application::Version() + "|abcd-fghi & more?");

    // Eight letters still fit and stay whole. The file changes without a relaunch, and the next
    // mail has the new name.
    Files::Write(data.filePath("Saves/username"), R"({"username": "abcdefgh"})");
    Find<RateViewController>()->EmailUs();
    EXPECT_THAT(Mailed("body"), HasText("|abcdefgh &"));
}

TEST_F(RatingTest, AMalformedOrMissingBodyOpensNothing)
{
    // No value belongs to {5}, so the body can't be filled in. The empty list of keys below leaves
    // no body to choose.
    assets.Patch("content/localizations_en.json", {{"email.body1", "{5}"}});
    Launch();
    Find<RateViewController>()->EmailUs();
    Find<BaseRateViewController>()->setProperty("emailBodyLocalizationKeys", QStringList());
    Find<BaseRateViewController>()->EmailUs();
    EXPECT_THAT(phone->recorded.urls, IsEmpty());
}

TEST_F(RatingTest, TheFeedbackButtonWritesToSupport)
{
    Launch();
    Press("home/feedback");
    ASSERT_THAT(phone->recorded.urls, ElementsAre(HasText("mailto:support@coverstory.example?")));
    EXPECT_EQ(Mailed("subject"), "FEEDBACK/SUGGESTION");
    // Decoded, the body has real line breaks, so they were encoded in the URL.
    EXPECT_THAT(Mailed("body"), HasText("Modify This\n\nModel: " + Device::Instance()->Model() + "\n\nOS: "));
}

} // namespace
