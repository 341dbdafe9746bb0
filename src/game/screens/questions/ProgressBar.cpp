/*
 * Counts question time down and shows it as a bar. Run stores the length and the callbacks; from
 * then on Update adds the frame's time, plays the alerts, sends on a changed text and calls
 * OnFinish when the bar is empty. UpdateWithData takes the times from outside instead and doesn't
 * start the local count. The stored value is the time elapsed, and the time left is worked out
 * from it.
 */
#include "game/screens/questions/ProgressBar.h"

#include "engine/Format.h"
#include "engine/time/Clock.h"
#include "game/round/MainController.h"

namespace {

constexpr float FadeTime = 0.3f;

} // namespace

void ProgressBar::Run(double tTime, Action finishCallback, TickCallback timerTickCallback)
{
    totalTime = tTime;
    slider->SetFillAmount(initialValue);
    FadeIn(1, FadeTime);
    _callback = std::move(finishCallback);
    _tickCallback = std::move(timerTickCallback);
    // A report made as the countdown starts carries the time left, not the last text of the previous countdown.
    currentTimeText = TimeLeft();
    isRunning = true;
}

void ProgressBar::Reset()
{
    Stop();
    alertPlayed = false;
    alertSoundId = GameSounds::NoSound;
    totalTime = currentTime = spentTime = 0;
    slider->SetFillAmount(initialValue);
    Hide();
}

void ProgressBar::Pause()
{
    // This is a toggle, so a caller has to know the present state. A negative sound id means there
    // is no warning sound to pause or resume.
    isPaused = !isPaused;
    if (alertSoundId < 0)
        return;
    if (isPaused)
        Game().PauseSound(alertSoundId);
    else
        Game().ResumeSound(alertSoundId);
}

void ProgressBar::Stop()
{
    isPaused = isRunning = false;
}

void ProgressBar::OnFinish()
{
    // Stopping comes before the callback, so code called from it finds the bar no longer running.
    Stop();
    alertSoundId = GameSounds::NoSound;
    if (_callback)
        _callback();
}

void ProgressBar::UpdateWithData(double total, double elapsed, const QString& text)
{
    totalTime = total;
    currentTime = elapsed;
    UpdateFill();
    if (_tickCallback)
        _tickCallback(text);
}

void ProgressBar::Hide()
{
    FadeOut(FadeTime);
}

void ProgressBar::PrepareForMultiplayer()
{
    FadeIn(1, FadeTime);
}

void ProgressBar::Awake()
{
    if (!slider)
        slider = Attached<ImageNode>();
    SetAlpha(0);
}

void ProgressBar::Update()
{
    if (!isRunning || isPaused)
        return;

    const double frameDuration = Clock::Instance()->DeltaTime();
    currentTime += frameDuration;
    spentTime += frameDuration;
    PlayAlerts(frameDuration);
    ReportTime();
    // This is the previous frame's fill, so the empty bar is seen for a frame.
    if (Progress() <= 0)
        OnFinish();
    UpdateFill();
}

void ProgressBar::PlayAlerts(double frameDuration)
{
    // With 480 seconds in total, the warning comes once more than 466 have passed. The flag keeps
    // it from repeating until Reset.
    if (!alertPlayed && totalTime - currentTime < timeAlert) {
        alertPlayed = true;
        alertSoundId = Game().PlaySound(GameAudio::Time1);
    }

    // Drops below zero after 60 seconds of running time and then starts again from 60. What was
    // left from the previous round carries over, so the first chime of a round can come sooner
    // than a minute in.
    everyMinAlert -= frameDuration;
    if (everyMinAlert < 0) {
        everyMinAlert = Minute;
        Game().PlaySound(GameAudio::TimeEveryMin);
    }
}

void ProgressBar::ReportTime()
{
    if (!_tickCallback)
        return;
    const QString text = TimeLeft();
    // The time moves every frame but the text only when the whole second changes, so the callback
    // is skipped while the text is the same.
    if (std::exchange(currentTimeText, text) != text)
        _tickCallback(text);
}

QString ProgressBar::TimeLeft() const
{
    // Never below zero, and cut to whole seconds: 65.9 seconds left become 65, shown as 1:05.
    const auto remaining = static_cast<qint64>(std::max(totalTime - currentTime, 0.0));
    return Format("{0}:{1:02}", remaining / 60, remaining % 60);
}

void ProgressBar::UpdateFill()
{
    // 120 of 480 seconds elapsed give a fill of 0.75. A total of zero gives an empty bar instead
    // of a division by zero.
    slider->SetFillAmount(totalTime > 0 ? 1 - currentTime / totalTime : 0);
}
