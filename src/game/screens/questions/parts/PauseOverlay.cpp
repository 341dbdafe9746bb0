/*
 * Runs pause and continue as short coroutines, with isAnimating keeping them from overlapping. A
 * pause stops the countdown at once and then slides the buttons in; a continue slides them out
 * first and only then restarts the countdown.
 */
#include "game/screens/questions/parts/PauseOverlay.h"

#include "game/round/MainController.h"

namespace {

constexpr float OverlayFadeTime = 0.15f;
constexpr double SlideInDelay = 0.1;
constexpr double SlideOutTime = 0.35;
constexpr double SettleTime = 0.2;

} // namespace

void PauseOverlay::Reset()
{
    // A stopped task doesn't reach EndTransition, so the flag and the waiting state are cleared
    // here.
    StopAllTasks();
    _pausedToFollow.reset();
    isAnimating = false;
    ShowButtons(false);
    pauseLayer->setVisible(false);
}

void PauseOverlay::OnPause()
{
    if (std::exchange(isAnimating, true))
        return;
    Game().LogEvent("pause");
    progressBar->Pause();
    Game().PauseSounds({Game().PlaySound(GameAudio::GamePause)});
    pauseLayer->FadeIn(1, OverlayFadeTime, true);
    StartTask(SlideIn());
    emit toggled();
}

void PauseOverlay::OnContinue()
{
    if (std::exchange(isAnimating, true))
        return;
    Game().LogEvent("continue");
    ShowButtons(false);
    StartTask(SlideOutAndContinue());
    emit toggled();
}

void PauseOverlay::Follow(bool paused)
{
    // Only the latest state is kept: a pause and then a continue during one transition leave just
    // the continue.
    if (isAnimating)
        _pausedToFollow = paused;
    else if (paused && !progressBar->isPaused)
        OnPause();
    else if (!paused && progressBar->isPaused)
        OnContinue();
}

Task<> PauseOverlay::SlideIn()
{
    co_await Seconds(SlideInDelay);
    ShowButtons(true);
    co_await Seconds(SettleTime);
    EndTransition();
}

Task<> PauseOverlay::SlideOutAndContinue()
{
    co_await Seconds(SlideOutTime);
    pauseLayer->FadeOut(OverlayFadeTime);
    // Pause is a toggle, so this call undoes the one made in OnPause.
    progressBar->Pause();
    Game().ResumeSounds();
    co_await Seconds(SettleTime);
    pauseLayer->setVisible(false);
    EndTransition();
}

void PauseOverlay::EndTransition()
{
    // Cleared before Follow is called, which would otherwise store the state again instead of
    // acting on it.
    isAnimating = false;
    if (const std::optional<bool> paused = std::exchange(_pausedToFollow, std::nullopt))
        Follow(*paused);
}

void PauseOverlay::ShowButtons(bool shown)
{
    IsShown = shown;
    emit isShownChanged();
}
