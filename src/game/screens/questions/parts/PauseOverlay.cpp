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
    StopAllTasks();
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

Task<> PauseOverlay::SlideIn()
{
    co_await Seconds(SlideInDelay);
    ShowButtons(true);
    co_await Seconds(SettleTime);
    isAnimating = false;
}

Task<> PauseOverlay::SlideOutAndContinue()
{
    co_await Seconds(SlideOutTime);
    pauseLayer->FadeOut(OverlayFadeTime);
    progressBar->Pause();
    Game().ResumeSounds();
    co_await Seconds(SettleTime);
    Reset();
}

void PauseOverlay::ShowButtons(bool shown)
{
    IsShown = shown;
    emit isShownChanged();
}
