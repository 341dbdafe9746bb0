/*
 * Runs each fade as a task that sets an opacity, waits and goes on, with the image looked up once
 * when the fade is asked for.
 */
#include "ui/widgets/FadeInOut.h"

namespace {

constexpr double FaintestAlpha = 0.05;
constexpr double AlphaStep = 0.08;
constexpr double StepSeconds = 0.01;

} // namespace

void FadeInOut::FadeIn(Action callback)
{
    if (auto* rend = Attached<ImageNode>())
        StartTask(Raise(rend, std::move(callback)));
}

void FadeInOut::FadeOut(Action callback)
{
    if (auto* rend = Attached<ImageNode>())
        StartTask(Lower(rend, std::move(callback)));
}

Task<> FadeInOut::Raise(ImageNode* rend, Action callback)
{
    rend->setVisible(true);
    // The steps run 0.05, 0.13 and so on to 0.93; the next would be 1.01, so full opacity is set
    // after the loop.
    for (double alpha = FaintestAlpha; alpha <= 1; alpha += AlphaStep) {
        rend->setOpacity(alpha);
        co_await Seconds(StepSeconds);
    }
    rend->setOpacity(1);
    if (callback)
        callback();
}

Task<> FadeInOut::Lower(ImageNode* rend, Action callback)
{
    // The bound lies below zero so that the fade does not stop at 0.04: one more step gives -0.04,
    // which QQuickItem takes as 0.
    for (double alpha = 1; alpha >= -AlphaStep; alpha -= AlphaStep) {
        rend->setOpacity(alpha);
        co_await Seconds(StepSeconds);
    }
    // The callback runs while the image still counts as visible; hiding comes last.
    if (callback)
        callback();
    rend->setVisible(false);
}
