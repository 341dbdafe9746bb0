/*
 * Shows and hides screens in a QML scene and checks the order of what follows: refresh, players,
 * completion, background and input. ProbedScreen and the players in Scene write to the recorded
 * log or set properties that the tests read back. The Screens fixture loads that scene for each
 * test, and TakeLog() empties the log as it reads, so an expectation covers just what happened
 * since the last call. Step() and Advance() move time on; a player cannot complete without them.
 * The tests on input and on the registry of keys load small scenes of their own.
 */
#include "engine/nodes/Button.h"
#include "support/SceneTest.h"
#include "ui/framework/BackgroundController.h"
#include "ui/framework/DynamicUIManager.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Logs its hooks.
class ProbedScreen : public ViewController {
    Q_OBJECT

public:
    // Invokable so that QML can call it, as feedbacksToPlayOnShow does with page.note("extra").
    // The object name in front tells the pages apart in the shared log.
    Q_INVOKABLE void note(const QString& step) { Log::Info(objectName() + " " + step); }

private:
    void OnShowComplete() override { note("shown"); }
    void OnHideComplete() override { note("hidden"); }
    void OnAndroidBackButtonClick() override { note("back"); }

    void UpdateUI() override
    {
        // The base update still runs, so a probed page keeps the behaviour of a ViewController and
        // just adds a line.
        ViewController::UpdateUI();
        note("refresh");
    }
};

// The animated show and hide players last 200 ms, so Advance(0.5) outlasts either of them. A view
// turns visible when its show player starts, but invisible only when the hide player completes;
// the player without animation hides it at its start. In the background, front and looping are set
// by the players, and fades counts how often front has changed.
constexpr auto Scene = R"(
    import QtQuick; import CoverStory; import Probes 1.0
    Item {
        component Page: ProbedScreen {
            id: page
            view: Item { parent: page }
            showFeedbacks: FeedbackPlayer { onPlayed: page.view.visible = true; PauseAnimation { duration: 200 } }
            hideFeedbacks: FeedbackPlayer { onCompleted: page.view.visible = false; PauseAnimation { duration: 200 } }
            hideWithoutAnimationFeedbacks: FeedbackPlayer { onPlayed: page.view.visible = false }
            feedbacksToPlayOnShow: FeedbackPlayer { onPlayed: page.note("extra") }
        }
        BackgroundController {
            id: shared
            property ImageNode front
            property int fades
            property bool looping
            onFrontChanged: ++fades
            image1: ImageNode { }
            image2: ImageNode { }
            showImage1: FeedbackPlayer { onPlayed: shared.front = shared.image1 }
            showImage2: FeedbackPlayer { onPlayed: shared.front = shared.image2 }
            animateBackground: FeedbackPlayer { onPlayed: shared.looping = true }
            stopBackgroundAnimation: FeedbackPlayer { onPlayed: shared.looping = false }
        }
        Page { objectName: "home"; background: "emblem"; animateBackground: true }
        Page { objectName: "popup"; background: "online" }
        Page { objectName: "plain" }
    })";

class Screens : public SceneTest {
protected:
    Screens()
    {
        // Scene imports Probes 1.0, so the type must be registered before setData() compiles the
        // component.
        qmlRegisterType<ProbedScreen>("Probes", 1, 0, "ProbedScreen");
        StartEngine();
        QQmlComponent scene(&Stage::Instance()->Qml());
        scene.setData(Scene, {});
        Stage::Instance()->Load(scene);
        Step();
        home = Find<ViewController>("home");
        popup = Find<ViewController>("popup");
    }

    // A call whose result is dropped simply clears the log before the part that matters.
    QString TakeLog() { return std::exchange(recorded->log, {}).join(", "); }
    // The properties front, fades and looping are declared in QML, so C++ reaches them by name.
    static QVariant Background(const char* property) { return BackgroundController::Instance()->property(property); }
    // Call it only after a screen with a background was shown: front is null until a showImage
    // player has run.
    static QString FrontPicture() { return Background("front").value<ImageNode*>()->GetSprite()->name; }

    ViewController* home;
    ViewController* popup;
};

// The refresh is logged inside Show() itself, the extra player needs a frame, and "shown" waits
// for the 200 ms show player.
TEST_F(Screens, StartHiddenThenRefreshAppearAndCompleteInOrder)
{
    EXPECT_FALSE(home->IsVisible());
    home->Show();
    EXPECT_TRUE(home->Visible());
    EXPECT_EQ(TakeLog(), "home refresh");
    Step();
    EXPECT_EQ(TakeLog(), "home extra");
    Advance(0.5);
    EXPECT_EQ(TakeLog(), "home shown");

    home->Hide(true);
    // Visible() drops as soon as hiding is asked for, while IsVisible() stays true until the hide
    // player completes.
    EXPECT_FALSE(home->Visible());
    EXPECT_TRUE(home->IsVisible());
    Advance(0.5);
    EXPECT_EQ(TakeLog(), "home hidden");
    EXPECT_FALSE(home->IsVisible());
    EXPECT_THAT(recorded->qtWarnings, IsEmpty());
}

TEST_F(Screens, HidingAPopupRefreshesTheScreenBelowAndBringsItsBackgroundBack)
{
    home->Show();
    popup->Show();
    // The background changes within Show(), with no frame in between. The popup does not ask for
    // animation, so the loop that home started has stopped.
    EXPECT_EQ(FrontPicture(), "online");
    EXPECT_EQ(Background("looping"), false);
    TakeLog();

    popup->Hide(false);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(TakeLog(), "home refresh");
    EXPECT_EQ(FrontPicture(), "emblem");
    EXPECT_EQ(Background("looping"), true);
}

// The first Show() takes front from null to an image, which makes fades 1. The second asks for the
// same emblem and plain names no picture, so neither adds a fade. Since plain does not ask for
// animation, the loop stops all the same.
TEST_F(Screens, TheSameBackgroundOrNoneChangesOnlyTheAnimation)
{
    home->Show();
    home->Show();
    Find<ViewController>("plain")->Show();
    EXPECT_EQ(FrontPicture(), "emblem");
    EXPECT_EQ(Background("fades"), 1);
    EXPECT_EQ(Background("looping"), false);
}

// The wait is long enough for a hide player to complete, yet no "popup hidden" is logged.
TEST_F(Screens, HidingAHiddenScreenPlaysNothingButRefreshesTheOthers)
{
    home->Show();
    Advance(0.5);
    TakeLog();
    popup->Hide(true);
    Advance(0.5);
    EXPECT_EQ(TakeLog(), "home refresh");
}

TEST_F(Screens, HideAfterADelay)
{
    home->Show();
    // HideWithDelay() gives a task that StartTask() runs. The checks at 0.9 s and 1.1 s lie on
    // both sides of the one-second delay.
    home->StartTask(home->HideWithDelay(1));
    Advance(0.9);
    EXPECT_TRUE(home->Visible());
    Advance(0.2);
    EXPECT_FALSE(home->Visible());
}

// All three calls come before the first frame. The extra player still logs its start, but neither
// "shown" nor "hidden" follows, even after 0.5 s.
TEST_F(Screens, StoppedPlayersNeverComplete)
{
    home->Show();
    home->Hide(true);
    home->StopAllFeedbacks();
    Advance(0.5);
    EXPECT_EQ(TakeLog(), "home refresh, home extra");
}

// Escape plays the part of the Android back button. The screens home and plain get it although
// neither was shown; the inactive popup does not. The exact string also rules out a second call.
TEST_F(Screens, TheBackKeyReachesEachEnabledScreenOnce)
{
    popup->SetActive(false);
    QTest::keyClick(&Stage::Instance()->Window(), Qt::Key_Escape);
    Advance(0.1);
    EXPECT_EQ(TakeLog(), "home back, plain back");
}

using ScreenViews = SceneTest;

// A finger on the screen's button on every frame: only the frames between arriving and starting to leave count.
TEST_F(ScreenViews, TakeNoInputWhileTheyAnimateInOrOut)
{
    Load(R"(ViewController { anchors.fill: parent; ScreenView { Button { anchors.fill: parent } } })");
    Step();
    auto* screen = Find<ViewController>();
    QSignalSpy taps(Find<Button>(), &Button::clicked);
    // Taps the button once a frame for the given time and returns how many clicks came of it.
    // Clearing the spy first keeps the spans apart.
    const auto tapFor = [&](double seconds) {
        taps.clear();
        for (double time = 0; time < seconds; time += FrameLoop::FrameDuration) {
            Tap(Find<Button>());
            Step();
        }
        return taps.size();
    };

    screen->Show();
    EXPECT_EQ(tapFor(0.3), 0);
    EXPECT_GT(tapFor(0.2), 0);
    screen->Hide(true);
    EXPECT_EQ(tapFor(0.5), 0);

    screen->Show();
    EXPECT_EQ(tapFor(0.3), 0);
    // Hiding without animation must cut off input as well, with no frames left over in which a tap
    // counts.
    screen->Hide(false);
    EXPECT_EQ(tapFor(0.5), 0);
}

using ScreenRegistry = SceneTest;

// An entry without a controller is still a known key: "absent" gives null with no warning, while
// "News" gives null with one, because keys are case-sensitive. The list of warnings is matched as
// a whole, so an extra one would fail the test.
TEST_F(ScreenRegistry, KeepsTheFirstOfAKeyAndWarnsOfRepeatedAndUnknownKeys)
{
    Load(R"(ViewController { id: first; objectName: "first" }
            ViewController { id: second }
            DynamicUIManager { initialControllers: [
                ViewControllerEntry { key: "news"; controller: first },
                ViewControllerEntry { key: "news"; controller: second },
                ViewControllerEntry { key: "absent" } ] })");
    const DynamicUIManager* registry = DynamicUIManager::Instance();
    EXPECT_EQ(registry->GetViewController("news"), Find<ViewController>("first"));
    EXPECT_EQ(registry->GetViewController("absent"), nullptr);
    EXPECT_EQ(registry->GetViewController("News"), nullptr);
    EXPECT_THAT(recorded->warnings,
                ElementsAre("ViewController with key news already exists.", "ViewController with key News not found."));
}

} // namespace

#include "ViewControllerTest.moc"
