/*
 * Checks the tools meant for developers: version and environment labels, the hidden gesture that
 * opens the debug popup, the log console and the screenshots. Most tests load one widget into an
 * empty scene and move time by hand, because several of these widgets count seconds. Settings and
 * build files are written before the engine starts. The last test repeats the gesture in the full
 * game with a right-to-left language.
 */
#include "engine/device/Application.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/TextNode.h"
#include "support/GameTest.h"
#include "ui/widgets/developer/DebugConsole.h"
#include "ui/widgets/developer/ScreenShotMaker.h"

#include <QDir>

namespace {

using DeveloperWidgets = SceneTest;

TEST_F(DeveloperWidgets, TheVersionLabelShowsTheBuildNumberOrZero)
{
    // Starts a new engine for each file content, so nothing read from the earlier one is left.
    const auto labelFor = [this](const QByteArray& buildInfo) {
        assets.Write("BuildInfo.json", buildInfo);
        StartEngine();
        Load("PlainTextNode { id: version } BuildUIHelper { label: version }");
        Step();
        return Find<PlainTextNode>()->Text();
    };
    EXPECT_EQ(labelFor(R"({"BuildNumberAndroid": "57", "BuildNumberIOS": "9"})"),
              "ver " + Application::Version() + " - a57");
    // Unreadable build info gives a plain 0 without the "a", and one warning. The valid file
    // before it must not have warned.
    EXPECT_EQ(labelFor("garbage"), "ver " + Application::Version() + " - 0");
    EXPECT_THAT(recorded->warnings, ElementsAre("Build number is not found"));
}

TEST_F(DeveloperWidgets, TheEnvironmentLabelShowsForFiveSecondsOutsideProductionOnly)
{
    // Here 0 stands for production and 1 for another environment. The checks at 4.9 s and 5.1 s
    // lie on both sides of the five seconds.
    for (const bool production : {true, false}) {
        assets.Patch("ToolsSettings.json", {{"Environment", production ? 0 : 1}});
        StartEngine();
        Load("UIEnvironmentLabel { environmentTitle: title; TextNode { id: title } }");
        const auto* title = Find<TextNode>();
        Advance(4.9);
        // A hidden label counts as empty, so production passes whether the title is hidden or has
        // no text.
        EXPECT_EQ(title->isVisible() ? title->Text() : "", production ? "" : "non production");
        Advance(0.2);
        EXPECT_FALSE(title->isVisible());
    }
}

TEST_F(DeveloperWidgets, TenTapsWithinThirtySecondsBringThePopupOnScreen)
{
    Load(R"(DebugPopupShower { Button { width: 50; height: 50; handler: "OnButtonClick" } }
            Item { objectName: "DebugPopup"; x: 1000; y: 70 })");
    const auto* popup = Find<QQuickItem>("DebugPopup");
    const auto tap = [this](int times) {
        while (times-- > 0)
            Tap(Find<Button>());
    };

    tap(9);
    // After 31 seconds the first nine taps no longer count; otherwise the next tap would already
    // bring the popup. The second nine are 29 seconds old when the tenth comes, so they do count.
    Step(31);
    tap(9);
    Step(29);
    EXPECT_EQ(popup->x(), 1000);
    tap(1);
    // Only x changes; the popup keeps its y of 70.
    EXPECT_EQ(popup->position(), QPointF(0, 70));
    tap(1);
    // The count starts again at 1 after the popup has been opened.
    EXPECT_EQ(recorded->log.last(), "currentClickCount:1");
}

TEST_F(DeveloperWidgets, TheConsoleFollowsTheLogOnlyWhileEnabled)
{
    Load("DebugConsole { }");
    auto* console = Find<DebugConsole>();
    Log::Info("one");
    console->SetActive(false);
    Log::Warning("two");
    EXPECT_EQ(console->Text(), "one");
    console->SetActive(true);
    // The line logged while the console was off is added when it is enabled again, so nothing is
    // lost.
    EXPECT_EQ(console->Text(), "one\ntwo");
}

TEST_F(DeveloperWidgets, ScreenshotsTakeTheFirstFreeOfFifteenNames)
{
    options.windowSize = {30, 40};
    Load(R"(Rectangle { anchors.fill: parent; color: "red" })");
    // A window 30 wide and 40 high gives 40x30 in the file name, and numbering starts at 0.
    ScreenShotMaker::OnTakeScreenshot();
    EXPECT_EQ(QImage(data.filePath("Screenshot_40x30_0.png")).pixelColor(5, 5), QColor(Qt::red));

    // Sixteen shots in all, one more than there are names, so the last adds no new file.
    for (int i = 0; i < 15; ++i)
        ScreenShotMaker::OnTakeScreenshot();
    EXPECT_THAT(QDir(data.path()).entryList({"Screenshot_*"}), SizeIs(15));
}

using DeveloperGesture = GameTest;

TEST_F(DeveloperGesture, TenTapsOnTheVersionLabelOpenTheLogLeftToRightInAnyLanguage)
{
    options.culture = "fa";
    Launch();
    Press("home/OnButtonClick", 9);
    // Nine taps must open nothing, so the tenth is pressed on its own.
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
    Press("home/OnButtonClick");
    phone->Await("DebugPopup/close");
    EXPECT_THAT(phone->Text("DebugPopup/lines"), HasText("currentClickCount:10"));
    // The effective alignment takes mirroring into account: the log has to stay on the left
    // although Persian mirrors the game.
    const QQuickItem* face = phone->Node("DebugPopup/lines")->childItems().value(0);
    EXPECT_EQ(face->property("effectiveHorizontalAlignment").toInt(), Qt::AlignLeft);

    Press("DebugPopup/close");
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
    // The popup must leave the home screen usable, so play still has to open the next screen.
    Press("home/OnPlay");
    phone->Await("mode");
}

} // namespace
