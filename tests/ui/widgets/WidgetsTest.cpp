/*
 * Checks small reusable widgets: buttons, a panel that hides, a two-state switch, fades and
 * rotators. Each test builds its scene from a short piece of QML, calls the widget from C++ and
 * reads the result from the node it acts on, such as opacity, sprite or rotation. Signal spies and
 * a string property collect what a tap sets off. Fades and rotations need time to be moved on with
 * Step() or Advance() before their results can be read.
 */
#include "support/SceneTest.h"
#include "ui/widgets/FadeInOut.h"
#include "ui/widgets/FadeInOutCanvasGroup.h"
#include "ui/widgets/RotateAroundCenter.h"
#include "ui/widgets/State2Button.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIVisibilityController.h"

#include <QSignalSpy>

namespace {

using Widgets = SceneTest;

// The click player runs on each tap, followed by the one for the state, which gives "click
// disabled click regular ". The signal is sent in both states, so whoever listens has to look at
// the state too.
TEST_F(Widgets, ADisabledButtonChangesItsLookAndStillReportsTaps)
{
    Load(R"(UIButton {
        id: widget
        property string heard
        disabledSprite: "online"; button: face; title: normal; disabledTitle: greyed; icon: badge
        clickFeedbacks: FeedbackPlayer { onPlayed: widget.heard += "click " }
        regularFeedbacks: FeedbackPlayer { onPlayed: widget.heard += "regular " }
        disabledFeedbacks: FeedbackPlayer { onPlayed: widget.heard += "disabled " }
        Button { id: face; width: 50; height: 50; handler: "OnButtonClick"; ImageNode { source: "emblem" } }
        TextNode { id: normal; objectName: "normal" }
        TextNode { id: greyed; objectName: "greyed" }
        PanelGroup { id: badge } })");
    Step();
    auto* widget = Find<UIButton>();
    const QSignalSpy taps(widget, &UIButton::onButtonClick);

    // Disabled comes first and enabled second, so the original sprite, title and opacity must be
    // restored as well.
    for (const bool disabled : {true, false}) {
        widget->SetDisabled(disabled);
        Tap(Find<Button>());
        EXPECT_EQ(Find<ImageNode>()->GetSprite()->name, disabled ? "online" : "emblem");
        EXPECT_EQ(Find<TextNode>("normal")->isVisible(), !disabled);
        EXPECT_EQ(Find<TextNode>("greyed")->isVisible(), disabled);
        EXPECT_EQ(Find<PanelGroup>()->opacity(), disabled ? 0.5 : 1);
    }
    EXPECT_EQ(widget->property("heard").toString(), "click disabled click regular ");
    EXPECT_EQ(taps.size(), 2);
}

// The panel is declared after the button behind it and so lies on top. At opacity 0 a tap on its
// inner button still reaches the one behind.
TEST_F(Widgets, AHiddenPanelLetsTapsThroughAndAShownOneTakesThem)
{
    Load(R"(Button { objectName: "behind"; width: 200; height: 200 }
            UIVisibilityController { width: 200; height: 200; Button { objectName: "inside"; width: 50; height: 50 } })");
    Step();
    auto* panel = Find<UIVisibilityController>();
    const QSignalSpy behind(Find<Button>("behind"), &Button::clicked);
    const QSignalSpy inside(Find<Button>("inside"), &Button::clicked);

    EXPECT_EQ(panel->opacity(), 0);
    Tap(Find<Button>("inside"));
    EXPECT_EQ(behind.size(), 1);

    panel->Show();
    EXPECT_EQ(panel->opacity(), 1);
    Tap(Find<Button>("inside"));
    // This tap lands on the panel but outside its inner button. Neither count grows, so the panel
    // itself swallows it.
    Tap(panel);
    EXPECT_EQ(inside.size(), 1);
    EXPECT_EQ(behind.size(), 1);
}

// The switch has no picture of its own and changes that of its parent. The parent's visibility is
// bound to toggle.on, so it follows only if the change is announced to QML.
TEST_F(Widgets, ASwitchShowsItsStateOnItsImageAndToBindings)
{
    Load(
        R"(ImageNode { visible: toggle.on; State2Button { id: toggle; enabledSprite: "emblem"; disabledSprite: "online" } })");
    for (const bool on : {false, true, false}) {
        Find<State2Button>()->Enable(on);
        EXPECT_EQ(Find<ImageNode>()->GetSprite()->name, on ? "emblem" : "online");
        EXPECT_EQ(Find<ImageNode>()->isVisible(), on);
    }
}

TEST_F(Widgets, APanelFadesInToItsAlphaAndOutFromFull)
{
    Load("FadeInOutCanvasGroup { }");
    auto* panel = Find<FadeInOutCanvasGroup>();
    Step(0.1);
    // The target alpha comes first and the duration in seconds second, so the fade ends at 0.5 and
    // not at 1.
    panel->FadeIn(0.5, 1);
    Step(0.39);
    EXPECT_NEAR(panel->opacity(), 0.25, 1e-6);
    Advance(1);
    EXPECT_EQ(panel->opacity(), 0.5);

    panel->FadeOut(1);
    // Fading out starts from full opacity, although the panel stood at 0.5 before.
    EXPECT_GT(panel->opacity(), 0.9);
    Advance(1);
    EXPECT_EQ(panel->opacity(), 0);
    // A panel that has faded out is transparent but remains visible to the scene.
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(Widgets, AHiddenPanelFadesOnlyWhenToldToShowItself)
{
    Load("FadeInOutCanvasGroup { visible: false; opacity: 0.25 }");
    auto* panel = Find<FadeInOutCanvasGroup>();
    // Without the third argument both fades leave a hidden panel as it is, and the opacity of 0.25
    // does not move. Passing true makes the panel visible first.
    panel->FadeIn(1, 0.2);
    panel->FadeOut(0.2);
    Advance(0.5);
    EXPECT_EQ(panel->opacity(), 0.25);

    panel->FadeIn(1, 0.2, true);
    Advance(0.5);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->opacity(), 1);
}

TEST_F(Widgets, AnImageFadesByStepsAndCallsBackAtTheEnd)
{
    Load("ImageNode { visible: false; FadeInOut { } }");
    const auto* image = Find<ImageNode>();
    QList<qreal> alphaAtCallback;
    // Reads the opacity at the moment of the call, so the list proves that each fade had reached
    // its exact end, 1 and then 0, before it reported.
    const auto callback = [&] { alphaAtCallback.append(image->opacity()); };

    Find<FadeInOut>()->FadeIn(callback);
    Step();
    EXPECT_TRUE(image->isVisible());
    // One frame brings the alpha to 0.13.
    EXPECT_NEAR(image->opacity(), 0.13, 1e-6);
    Advance(0.5);
    Find<FadeInOut>()->FadeOut(callback);
    Advance(0.5);
    EXPECT_THAT(alphaAtCallback, ElementsAre(1, 0));
    // Unlike the canvas group, this fade also hides the item once it is out.
    EXPECT_FALSE(image->isVisible());
}

// Positive rotation is clockwise in Qt Quick. In 2 seconds a rotationSpeed of 200 turns by 40
// degrees, so it stands for 20 degrees a second, a tenth of its value. The simple rotator makes 5
// degrees a second by default.
TEST_F(Widgets, RotatorsTurnClockwiseAtTheirSpeedAndRestWhileHidden)
{
    Load(R"(RotateAroundCenter { rotationSpeed: 200 }
            SimpleRotateAroundCenter { }
            Item { visible: false; RotateAroundCenter { objectName: "hidden" } })");
    Advance(2);
    EXPECT_NEAR(Find<RotateAroundCenter>()->rotation(), 40, 0.01);
    EXPECT_NEAR(Find<SimpleRotateAroundCenter>()->rotation(), 10, 0.01);
    EXPECT_EQ(Find<RotateAroundCenter>("hidden")->rotation(), 0);
}

} // namespace
