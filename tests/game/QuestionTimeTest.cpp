/*
 * Covers the screen on which a round is timed: the countdown with its warning and chime, the
 * pause, the hint line, the questions and the progress bar, and finally the sound clips by name.
 * Time moves only as far as the tests advance it, so they can stop just before and just after a
 * moment that matters. The checks sit about half a second away from a change of the label, which
 * keeps them clear of rounding and of the short time a press may take.
 */
#include "game/round/MainController.h"
#include "game/screens/questions/ProgressBar.h"
#include "support/GameTest.h"

namespace {

class QuestionTime : public GameTest {
protected:
    QString Time() const { return phone->Text("questionsTime/timerLabel"); }
    qsizetype Played(const char* clip) const { return phone->recorded.sounds.count(clip); }

    // The setting is written when the screen is already open and before the tap, because the tap
    // starts the countdown with it.
    void StartOneMinute()
    {
        Game().SetIntSetting("Time", 1);
        Press("questionsTime/OnTap");
    }
};

TEST_F(QuestionTime, CountsDownWithItsWarningAndChimeAndStandsStillWhilePaused)
{
    Launch();
    GoToQuestionTime();
    EXPECT_EQ(phone->Text("questionsTime/playerLabel"), Game().initialPlayer.GetFullName());
    StartOneMinute();
    Advance(10.5);
    // A second tap must not start the minute again: 60 less 10.5 leaves 49.5, which the label
    // shows as 0:49.
    Press("questionsTime/OnTap");
    EXPECT_EQ(Time(), "0:49");

    Press("questionsTime/OnPause");
    Advance(5);
    EXPECT_EQ(Time(), "0:49");
    Press("questionsTime/OnContinue");

    // The five paused seconds do not count, so the clock has run for 46 seconds here and for 47
    // after the next step. The warning falls between the two, and 60 less 47 gives 0:13.
    Advance(35.5);
    EXPECT_EQ(Played(GameAudio::Time1), 0);
    Advance(1);
    EXPECT_EQ(Time(), "0:13");
    EXPECT_EQ(Played(GameAudio::Time1), 1);
    // Brings the running time to 61 seconds, just past the end, so the chime has sounded once and
    // the round has moved on to the win screen by itself.
    Advance(14);
    EXPECT_EQ(Played(GameAudio::TimeEveryMin), 1);
    EXPECT_THAT(phone->Screens(), ElementsAre("win"));
    EXPECT_THAT(phone->events.mid(phone->events.indexOf("start_timer")),
                ElementsAre("start_timer", "pause", "continue", "timer_end"));
}

TEST_F(QuestionTime, ARoundEndedInAPauseLeavesTheNextOneRunningAndTheChimeCountsOn)
{
    Launch();
    GoToQuestionTime();
    StartOneMinute();
    // These 40 seconds still count for the chime in the next round: 40 and 19.5 make 59.5, with no
    // chime yet, and one more second passes the full minute. The countdown does start anew, so it
    // shows 0:39 after 20.5 seconds.
    Advance(40);
    Press("questionsTime/OnPause");
    Press("questionsTime/OnLocalWin");
    StartOver();

    GoToQuestionTime();
    EXPECT_FALSE(phone->Shows("questionsTime/pauseLayer"));
    StartOneMinute();
    Advance(19.5);
    EXPECT_EQ(Played(GameAudio::TimeEveryMin), 0);
    Advance(1);
    EXPECT_EQ(Played(GameAudio::TimeEveryMin), 1);
    EXPECT_EQ(Time(), "0:39");
}

TEST_F(QuestionTime, TheHintCyclesThroughTheCandidates)
{
    Launch();
    GoToSettings();
    Press("settings/OnHint");
    Press("settings/OnNext");
    Press("selectLocations/OnNext");
    Press("availableLocations/Skip");
    DealCards();
    Press("questionsTime/OnTap");
    // The hint moves on every three seconds. Starting at two seconds puts each reading inside a
    // turn and not on its edge. Seven readings cover the five candidates and the first two again.
    Advance(2);
    for (int shown = 0; shown < 7; ++shown, Advance(3))
        EXPECT_EQ(phone->Text("questionsTime/availableLocationsLabel"), Game().availableLocations[shown % 5]->name());
}

TEST_F(QuestionTime, OffersEveryQuestionBeforeTheFirstComesAgain)
{
    Launch();
    GoToQuestionTime();
    QStringList asked;
    // Takes 49 readings for 48 questions, so the last must equal the first. Exactly one duplicate
    // is removed, which shows that the others all differ.
    for (int i = 0; i <= 48; ++i, Press("questionsTime/OnNextQuestion"))
        asked.append(phone->Text("questionsTime/question"));
    EXPECT_EQ(asked.first(), asked.last());
    EXPECT_EQ(asked.removeDuplicates(), 1);
}

TEST_F(QuestionTime, WithoutQuestionsTheLineIsHidden)
{
    assets.Write("content/question.json", "[]");
    Launch();
    GoToQuestionTime();
    EXPECT_FALSE(phone->Shows("questionsTime/question"));
}

TEST_F(QuestionTime, TheBarMirrorsAnotherPhoneAndIsEmptyWithNoTotalTime)
{
    Launch();
    GoToQuestionTime();
    StartOneMinute();
    Advance(1);
    auto* bar = qobject_cast<ProgressBar*>(phone->Node("questionsTime/progressBar"));
    bar->UpdateWithData(300, 120, "3:00");
    // With 120 of 300 seconds gone, 180 are left: 180 / 300 is 0.6, the same 3:00 that the text
    // shows.
    EXPECT_DOUBLE_EQ(bar->Progress(), 0.6);
    EXPECT_EQ(Time(), "3:00");
    // A total of zero has to give an empty bar, as dividing by it would not yield a usable fill.
    bar->UpdateWithData(0, 0, "0:00");
    EXPECT_EQ(bar->Progress(), 0);

    // A countdown of no time ends at once rather than running on behind a fill that is no number.
    int finished = 0;
    bar->Reset();
    bar->Run(
        0, [&] { ++finished; }, [](const QString&) {});
    Step();
    EXPECT_EQ(bar->Progress(), 0);
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bar->isRunning);
}

TEST_F(QuestionTime, EveryClipPlaysByItsNameAndTheVoiceLinesFollowTheLanguage)
{
    // The clip exists in one language folder only, so it can be found just while es-MX is the
    // current language.
    assets.Write("localization/es-MX/sounds/only_in_mexico.wav", "");
    Launch();
    const QStringList clips{
        GameAudio::AnySound,   GameAudio::Play,           GameAudio::PlusMinus,    GameAudio::Popup,
        GameAudio::RoleReveal, GameAudio::Time1,          GameAudio::TimeEveryMin, GameAudio::TimeStart2,
        GameAudio::GamePause,  GameAudio::LocationSelect, GameAudio::InsidePack,   GameAudio::WinLocals,
        GameAudio::WinSpy,     GameAudio::RulesWhoosh,    GameAudio::Back,         GameAudio::TimeStartClick};
    phone->recorded.sounds.clear();
    for (const QString& clip : clips)
        EXPECT_GT(Game().PlaySound(clip), 0) << clip.toStdString();
    EXPECT_EQ(Game().PlaySound("no_such_clip"), 0);
    EXPECT_EQ(Game().PlayLocalizedSound("only_in_mexico"), GameSounds::NoSound);
    // Equality with the list also shows that the two failed calls above recorded nothing.
    EXPECT_EQ(phone->recorded.sounds, clips);

    LocalizationManager::Instance()->SetLocale("es-MX");
    EXPECT_GT(Game().PlayLocalizedSound("only_in_mexico"), 0);
    EXPECT_EQ(phone->recorded.sounds.last(), "only_in_mexico");
}

} // namespace
