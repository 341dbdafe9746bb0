/*
 * Checks widgets that size, scale or hide items, in a window 400 wide and 800 high. The camera
 * cases compare the target's rectangle on screen, the scaler cases its size, and the platform case
 * just whether an item is visible. Expected numbers follow from the window size, so changing it
 * means working them out again.
 */
#include "engine/Format.h"
#include "engine/nodes/ImageNode.h"
#include "support/SceneTest.h"

namespace {

class LayoutWidgets : public SceneTest {
protected:
    LayoutWidgets() { options.windowSize = {400, 800}; }
};

// The window's half height is 400, so without flags one unit is one pixel and 20 by 10 sits
// centred at 190, 395. With entireAreaFit alone the smaller scale wins: 20 by 10 could grow 20 or
// 80 times and becomes 400 by 200. The cases that add horizontalFit take the larger scale, 80, and
// overflow the sides.
TEST_F(LayoutWidgets, TheCameraFitsItsTargetToTheScreen)
{
    const struct {
        const char* flags;
        QSize inWorld;
        QRect onScreen;
    } cases[] = {
        {"", {20, 10}, {190, 395, 20, 10}},
        {"verticalFit: true; horizontalFit: true; entireAreaFit: true", {10, 40}, {0, -400, 400, 1600}},
        {"horizontalFit: true; entireAreaFit: true", {20, 10}, {-600, 0, 1600, 800}},
        {"entireAreaFit: true", {20, 10}, {0, 300, 400, 200}},
        {"entireAreaFit: true", {10, 40}, {100, 0, 200, 800}},
    };
    for (const auto& [flags, inWorld, onScreen] : cases) {
        StartEngine();
        // Doubled braces come out as single ones in the QML; {0} to {2} are the values filled in.
        Load(Format(R"(Camera {{ orthographicSize: 400
                           ImageNode {{ id: art; width: {0}; height: {1}; x: -width / 2; y: -height / 2 }} }}
                       CameraAdjust {{ target: art; {2} }})",
                    inWorld.width(), inWorld.height(), flags));
        Step();
        const auto* target = Find<ImageNode>();
        EXPECT_EQ(target->mapRectToScene(target->boundingRect()).toRect(), onScreen) << flags;
    }
}

// At 160 by 90 a width of 400 gives a height of 400 * 90 / 160 = 225, and a width of 320 gives
// 180. An item without a size has no ratio and stays at 0 by 0.
TEST_F(LayoutWidgets, ASurfaceStaysAsWideAsTheWindowAtItsFirstAspectRatio)
{
    Load(R"(ImageNode { width: 160; height: 90; AutoScaler { } } ImageNode { objectName: "empty"; AutoScaler { } })");
    Step();
    auto* surface = Find<ImageNode>();
    EXPECT_EQ(surface->size(), QSizeF(400, 225));
    EXPECT_EQ(Find<ImageNode>("empty")->size(), QSizeF(0, 0));

    // The ratio was taken at the start, so a later change of height is undone at once and does not
    // become the new ratio.
    surface->setHeight(10);
    EXPECT_EQ(surface->size(), QSizeF(400, 225));
    Stage::Instance()->Window().resize(320, 568);
    // The window system may report the new size later, so the test waits for it.
    EXPECT_TRUE(RunUntil([&] { return surface->size() == QSizeF(320, 180); }));
}

// The first item is shown despite visible: false and the iOS switch being off; the second is
// hidden just because its Android switch is off.
TEST_F(LayoutWidgets, OnlyTheAndroidSwitchDecidesWhatIsShown)
{
    Load(R"(PlatformVisibilityController { objectName: "android"; visible: false; enableForIOS: false }
            PlatformVisibilityController { objectName: "ios"; enableForAndroid: false })");
    Step();
    EXPECT_TRUE(Find<QQuickItem>("android")->isVisible());
    EXPECT_FALSE(Find<QQuickItem>("ios")->isVisible());
}

} // namespace
