/*
 * Moves the panel's alpha in a straight line over a duration, one write per frame. The public
 * methods decide whether a fade starts, and Fade does the timing.
 */
#include "ui/widgets/FadeInOutCanvasGroup.h"

#include "engine/time/Clock.h"

#include <cmath>

namespace {

constexpr double HeadStartSeconds = 0.01;

} // namespace

void FadeInOutCanvasGroup::FadeIn(float maxAlpha, float duration)
{
    if (isVisible())
        BeginFadeIn(maxAlpha, duration);
}

void FadeInOutCanvasGroup::FadeIn(float maxAlpha, float duration, bool setActive)
{
    setVisible(setActive);
    BeginFadeIn(maxAlpha, duration);
}

void FadeInOutCanvasGroup::FadeOut(float duration)
{
    if (isVisible())
        StartTask(Fade(1, 0, duration));
}

void FadeInOutCanvasGroup::BeginFadeIn(float maxAlpha, float duration)
{
    SetAlpha(0);
    StartTask(Fade(0, maxAlpha, duration));
}

Task<> FadeInOutCanvasGroup::Fade(double from, double to, double duration)
{
    double elapsed = HeadStartSeconds;
    // Only a duration above the head start enters the loop, so the division never meets zero.
    while (elapsed < duration) {
        // Capping at the duration makes the last write exact: at 0.49 of 0.5 s, a frame of 0.03 s
        // gives 0.5, a ratio of 1.
        elapsed = std::min(elapsed + Clock::Instance()->DeltaTime(), duration);
        SetAlpha(std::lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
}
