/*
 * Drives what the player sees and hears around the countdown. Reset prepares the panel, the first
 * TakeTap allows the start, ShowTimer and RunTimer carry it out, and Conclude ends the hint and
 * the pause tasks. Conclude doesn't stop the progress bar; that is left to the caller.
 */
#include "game/screens/questions/CountdownPanel.h"

#include "game/round/MainController.h"

namespace {

constexpr float FadeOutTime = 0.15f;
constexpr double SecondStartSoundDelay = 1;

} // namespace

void CountdownPanel::Reset(const Player& firstAsker)
{
    isTimerActive = false;
    ticker->Reset();
    pause->Reset();
    progressBar->Stop();
    timerLayer->setVisible(false);
    descriptionLabel->setVisible(true);

    // The title animation moves the title, so the first Reset remembers its place and each Reset
    // puts it back there.
    if (!_initialTitleposition)
        _initialTitleposition = title->position();
    title->setPosition(*_initialTitleposition);

    // In this phone's language, whoever named the players.
    playerLabel->SetText(Player{Player::DefaultName(), firstAsker.order}.GetFullName());
}

bool CountdownPanel::TakeTap()
{
    Game().PlaySound(GameAudio::AnySound);
    // The exchange returns the old flag: false at the first tap, which gives true, and true at
    // later taps, which gives false.
    return !std::exchange(isTimerActive, true);
}

void CountdownPanel::ShowTimer()
{
    descriptionLabel->FadeOut(FadeOutTime);
    timerLayer->FadeIn(1, FadeInTime, true);
}

void CountdownPanel::RunTimer(Action onTimerEnd, ProgressBar::TickCallback onTimerTick)
{
    Game().PlaySound(GameAudio::TimeStartClick);
    // The setting is in minutes and the bar counts seconds, so 8 becomes 480.
    progressBar->Run(Game().GetIntSetting(Constants::Settings::Time) * 60.0, std::move(onTimerEnd),
                     std::move(onTimerTick));
    Wait(SecondStartSoundDelay, [] { Game().PlaySound(GameAudio::TimeStart2); });
    PlayFlourish();
}

void CountdownPanel::PlayFlourish()
{
    _whirl.Begin();
    titleAnimation->Play();
}

void CountdownPanel::Conclude(bool isSpyWin, const QString& eventName)
{
    ticker->CancelInvokes();
    pause->StopAllTasks();
    Game().LogEvent(eventName);
    Game().isSpyWin = isSpyWin;
}
