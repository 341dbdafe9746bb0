/*
 * Tests moving between scenes, both directly and behind a fading cover. The fixture writes small
 * QML scenes to the assets folder, loads a main scene with a loader and a fade, and opens scene
 * One over it. Names of loaded scenes gather in one list, which the tests compare to see when, and
 * how often, a change took place.
 */
#include "engine/nodes/Button.h"
#include "engine/scene/SceneFade.h"
#include "engine/scene/SceneLoader.h"
#include "support/SceneTest.h"

namespace {

class SceneLoadingTest : public SceneTest {
protected:
    SceneLoadingTest()
    {
        assets.Write("One.qml",
                     "import CoverStory; PanelGroup { anchors.fill: parent; Button { anchors.fill: parent } }");
        assets.Write("Two.qml", "import QtQuick; Item {}");
        assets.Write("Faulty.qml", "import CoverStory; ScrollSnapView {}");
        Load(QString(R"(
            SceneLoader {
                anchors.fill: parent
                scenes: ({One: "file:%1/One.qml", Two: "file:%1/Two.qml", Faulty: "file:%1/Faulty.qml"})
            }
            SceneFade { anchors.fill: parent })")
                 .arg(assets.Folder()));
        // Connected before the first frame, so that the list begins with "Main".
        QObject::connect(SceneLoader::Instance(), &SceneLoader::sceneLoaded,
                         [this](const QString& name) { loaded << name; });
        Step();
        SceneLoader::Instance()->Load("One");
    }

    QStringList loaded;
};

} // namespace

TEST_F(SceneLoadingTest, TheSceneChangesOnceBehindTheFullCover)
{
    SceneFade* fade = SceneFade::Instance();
    const QPointer<PanelGroup> first = Find<PanelGroup>("One");
    // Due at 0.6 seconds, but the scene goes at 0.5, so it must never run.
    first->Wait(0.6, [] { ADD_FAILURE() << "A wait outlived its scene."; });
    QObject::connect(Find<Button>(), &Button::clicked, [] { ADD_FAILURE() << "A tap went through the cover."; });

    // A speed of 2 covers the screen in half a second: after 0.25 seconds the opacity is 0.5, and
    // at 0.5 the scene changes.
    fade->FadeTo("Two", Qt::black, 2);
    Tap(Find<Button>());
    Advance(0.25);
    // A request during a fade is ignored. It neither restarts the cover nor replaces the target.
    fade->FadeTo("One", Qt::black, 2);
    EXPECT_NEAR(fade->opacity(), 0.5, 0.01);
    EXPECT_THAT(loaded, ElementsAre("Main", "One"));

    Advance(0.25);
    EXPECT_THAT(loaded, ElementsAre("Main", "One", "Two"));
    // Ignored as well, now that the cover is being lifted, so the list stays at three.
    fade->FadeTo("One", Qt::black, 2);
    Advance(2);
    EXPECT_THAT(loaded, SizeIs(3));
    EXPECT_FALSE(first);
    EXPECT_FALSE(fade->isVisible());
}

TEST_F(SceneLoadingTest, ASceneThatCannotBeLoadedLeavesTheCurrentOne)
{
    for (const char* name : {"Absent", "Faulty"}) {
        SceneFade::Instance()->FadeTo(name, Qt::black, 2);
        // Covering and uncovering take half a second each, so 1.1 seconds see the whole fade
        // through before the next name is tried.
        Advance(1.1);
    }
    EXPECT_THAT(recorded->errors, ElementsAre(HasText("Absent"), HasText("pageCount")));
    EXPECT_TRUE(Find<PanelGroup>("One")->isVisible());

    // The main scene was never unloaded, only covered, so returning to it uncovers it again.
    SceneLoader::Instance()->Load("Main");
    EXPECT_FALSE(SceneLoader::Instance()->CoversMainScene());
    EXPECT_THAT(loaded, ElementsAre("Main", "One", "Main"));
}
