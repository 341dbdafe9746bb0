/*
 * Pins down the order in which scene components wake, start, update and die, and what may happen
 * in between. Probe writes its steps to the log, so most tests load a few named probes from a line
 * of QML, advance frames or the clock, and compare the recorded text. The same setup covers
 * deferred parts, singletons, input before start, delayed calls, errors and animations. The event
 * bus test at the end needs no engine and uses plain listeners whose reactions change the list
 * while an event is delivered.
 */
#include "engine/events/EventBus.h"
#include "engine/nodes/Button.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/FeedbackPlayer.h"
#include "engine/time/Clock.h"
#include "support/SceneTest.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// Logs every step of its life.
class Probe : public SceneComponent {
    Q_OBJECT

public:
    // Invokable, so that a Button in QML can find it by the name in its handler property.
    Q_INVOKABLE void OnFail() { throw std::runtime_error("boom"); }
    void Ring() { Note("ring"); }

private:
    void Note(const QString& step) { Log::Info(objectName() + " " + step); }
    // The task runs at once up to its first co_await, which is why "wake" is logged before
    // "enable".
    void Awake() override { StartTask(AwaitPhysics()); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }

    Task<> AwaitPhysics()
    {
        Note("wake");
        co_await NextPhysicsStep();
        Note("physics");
    }
};

// Adds the singleton rule to a probe, so that the log shows whether a discarded instance ever came
// to life.
class Manager : public Probe, public PersistentSingleton<Manager> {
    Q_OBJECT
};

class SceneLifeCycle : public SceneTest {
protected:
    SceneLifeCycle()
    {
        // The QML types must be registered before LoadProbes compiles text that imports them.
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        qmlRegisterType<Manager>("Probes", 1, 0, "Manager");
        StartEngine();
    }

    // Wraps the objects in one Item, since a QML document has a single root, and returns that
    // root. Text that begins with properties, such as an id, applies them to the root.
    static QQuickItem* LoadProbes(const QByteArray& objects)
    {
        QQmlComponent scene(&Stage::Instance()->Qml());
        scene.setData("import QtQuick; import CoverStory; import Probes 1.0; Item {" + objects + "}", {});
        return Stage::Instance()->Load(scene);
    }
};

TEST_F(SceneLifeCycle, WakesInSceneOrderThenStartsThenRunsPhysicsThenFrames)
{
    LoadProbes("Probe { objectName: 'a'; visible: false; Probe { objectName: 'b' } } Probe { objectName: 'c' }");
    Step();
    // Waking and enabling happen together, object by object and parent before child. Starting,
    // physics and updating are separate passes over the scene. The invisible probe takes part like
    // the others.
    EXPECT_EQ(recorded->log.join(", "),
              "a wake, a enable, b wake, b enable, c wake, c enable, a start, b start, c start, "
              "a physics, b physics, c physics, a update, b update, c update");
}

TEST_F(SceneLifeCycle, DeferredPartsAreBuiltOneAFrameFromTheSecondOrAtOnceWhenNeededSooner)
{
    LoadProbes("Probe { objectName: 'a' }"
               "DeferredPart { Probe { objectName: 'b' } }"
               "DeferredPart { Probe { objectName: 'c' } }"
               "DeferredPart { objectName: 'last'; Probe { objectName: 'd' } }");
    // Drops the physics and update lines, which would otherwise grow with the number of frames.
    const auto stepsOf = [this](const QString& probe) {
        return recorded->log.filter(QRegularExpression("^" + probe + " (wake|enable|start)$")).join(", ");
    };

    Step();
    EXPECT_EQ(stepsOf("a"), "a wake, a enable, a start");
    EXPECT_EQ(stepsOf("[bcd]"), "");

    // Needed before its turn, it is started at once, since its first frame may already have begun.
    QQuickItem* last = Find<DeferredPart>("last")->Build();
    EXPECT_EQ(stepsOf("d"), "d wake, d enable, d start");
    // A second call builds nothing and returns the same item.
    EXPECT_EQ(Find<DeferredPart>("last")->Build(), last);

    // The second frame builds b, and the next one c. With d already built on request, the frame
    // after that has nothing left to add.
    Step();
    EXPECT_EQ(stepsOf("[bcd]"), "d wake, d enable, d start, b wake, b enable, b start");
    Step();
    Step();
    EXPECT_EQ(stepsOf("[bcd]"), "d wake, d enable, d start, b wake, b enable, b start, c wake, c enable, c start");
    EXPECT_EQ(last->parentItem(), Find<DeferredPart>("last"));
}

TEST_F(SceneLifeCycle, KeepsTheFirstSingletonAndDiscardsALaterOne)
{
    LoadProbes("Manager { objectName: 'first' } Manager { objectName: 'second' }");
    Step();
    EXPECT_EQ(Manager::Instance()->objectName(), "first");
    // The later instance is discarded before it wakes, so it leaves no line at all.
    EXPECT_THAT(recorded->log, Not(Contains(HasText("second"))));
    // The singleton outlives scenes but not the engine, after which Instance must be null and not
    // dangling.
    engine.reset();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SceneLifeCycle, TakesNoPressUntilEveryEnabledComponentHasStarted)
{
    LoadProbes("Probe { objectName: 'a'; Button { width: 50; height: 50 } }"
               "Probe { objectName: 'popup'; active: false }");
    const QSignalSpy clicks(Find<Button>(), &Button::clicked);
    // Holds the running total of clicks after each tap. The expected 0, 1, 1, 2 means that the
    // first tap, before any start, and the third, with the popup enabled but not started, were
    // lost for good and not delivered later.
    std::vector<qsizetype> heard;
    const auto tap = [&] {
        Tap(Find<Button>());
        heard.push_back(clicks.size());
    };

    tap();
    Step();
    tap();
    // A popup or screen that has just been enabled starts on the next frame.
    Find<Probe>("popup")->SetActive(true);
    tap();
    Step();
    tap();
    EXPECT_THAT(heard, ElementsAre(0, 1, 1, 2));
}

TEST_F(SceneLifeCycle, TasksAndDelayedCallsFollowTheClockAndDieWithTheirComponent)
{
    QQuickItem* scene = LoadProbes("Probe { objectName: 'a' }");
    auto* probe = Find<Probe>();
    probe->Invoke(&Probe::Ring, 1);
    // Cancels the first call. Were it still pending, two rings would be counted at one second.
    probe->CancelInvokes();
    probe->Invoke(&Probe::Ring, 1);
    probe->Invoke(&Probe::Ring, 2);
    probe->Wait(2, [probe] { probe->Ring(); });

    // Stops just short of one second, and the single frame that follows reaches it exactly.
    Advance(0.98);
    EXPECT_EQ(recorded->log.count("a ring"), 0);
    Step();
    EXPECT_EQ(recorded->log.count("a ring"), 1);
    EXPECT_EQ(Clock::Instance()->Now(), options.startDate->addSecs(1));

    // The second Invoke and the Wait are both due at two seconds. Destroying the scene first must
    // drop them, or they would run on a deleted probe.
    Stage::Instance()->Destroy(scene);
    Advance(2);
    EXPECT_EQ(recorded->log.count("a ring"), 1);
    EXPECT_EQ(recorded->log.last(), "a disable");
}

TEST_F(SceneLifeCycle, AnErrorInAHandlerOrTaskIsLoggedAndTheGameGoesOn)
{
    LoadProbes("Probe { objectName: 'a'; Button { width: 50; height: 50; handler: 'OnFail' } }");
    Step();
    auto* probe = Find<Probe>();
    probe->Wait(0, [probe] {
        // Stops the very task that is running this callback, so the callback has to survive that
        // and its exception must still be caught.
        probe->StopAllTasks();
        probe->OnFail();
    });
    Tap(Find<Button>());
    Step();
    EXPECT_THAT(recorded->errors, ElementsAre(HasText("boom"), HasText("boom")));
    // The frame in which the errors happened still reached its updates.
    EXPECT_EQ(recorded->log.last(), "a update");
}

TEST_F(SceneLifeCycle, AnimationsAndTheirPausesFollowTheClock)
{
    QQuickItem* scene = LoadProbes("id: box; FeedbackPlayer { SequentialAnimation { PauseAnimation { duration: 500 }"
                                   "NumberAnimation { target: box; property: 'x'; to: 100; duration: 1000 } } }");
    auto* player = scene->findChild<FeedbackPlayer*>();
    int completions = 0;
    QObject::connect(player, &FeedbackPlayer::completed, [&] { ++completions; });

    player->Play();
    // After the pause of 0.5 seconds, the other 0.5 is half of the movement from 0 to 100, which
    // gives 50.
    Advance(1);
    EXPECT_NEAR(scene->x(), 50, 2);
    // Playing again starts from the beginning: 1.4 seconds fall short of the total of 1.5, and 1.6
    // pass it. Had the first run gone on, it would have been complete by now.
    player->Play();
    Advance(1.4);
    EXPECT_EQ(completions, 0);
    Advance(0.2);
    EXPECT_EQ(completions, 1);
}

// Counts first and reacts afterwards, so a delivery is counted whatever the reaction does. The
// default reaction is an empty function because calling an unset std::function throws.
struct Listener final : IGameEventListener {
    void OnGameEvent(const GameEvent&) override
    {
        ++heard;
        reaction();
    }

    int heard = 0;
    std::function<void()> reaction = [] {};
};

TEST(EventBus, SurvivesListenersThatComeGoOrDieDuringDelivery)
{
    Listener first, stopped, late, last;
    auto destroyed = std::make_unique<Listener>();
    // Runs in the middle of a delivery: one listener leaves, one joins, and one is deleted without
    // having said goodbye.
    first.reaction = [&] {
        EventBus::StopListening(&stopped);
        EventBus::StartListening(&late);
        destroyed.reset();
    };
    destroyed->reaction = [] { ADD_FAILURE(); };
    // The first listener is registered twice but must hear the event once.
    for (Listener* listener : {&first, &first, &stopped, destroyed.get(), &last})
        EventBus::StartListening(listener);

    EventBus::Trigger("Anything");
    // A listener that was removed is not called, one that joined waits for the next event, and the
    // last one is still reached in spite of the changes before it.
    EXPECT_THAT((std::array{first.heard, stopped.heard, late.heard, last.heard}), ElementsAre(1, 0, 0, 1));
}

} // namespace

#include "SceneLifeCycleTest.moc"
