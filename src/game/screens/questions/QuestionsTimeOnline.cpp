// Question time in an online round: the host reports its countdown, and the guests follow it.
#include "game/screens/questions/QuestionsTimeViewController.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

bool QuestionsTimeViewController::IsGuest()
{
    return Game().isMultiplayer && !Game().isMultiplayerHost();
}

void QuestionsTimeViewController::UpdateMPState(bool finished)
{
    // Guests get here too, through OnTimerTick and Finish. Leaving at this point keeps them from
    // sending the host's state back.
    if (!Game().isMultiplayer || IsGuest())
        return;
    const ProgressBar& bar = *panel->progressBar;
    // Worked out on each call, but sent only when finished is true; until then the status is
    // Running.
    const int result = Game().isSpyWin ? MultiplayerGameState::SpiesWon : MultiplayerGameState::LocalsWon;
    const int winStatus = finished ? result : MultiplayerGameState::Running;
    Log::Info(Format("UpdateMPState:{0}/{1}/{2}/{3}/{4}", bar.totalTime, bar.currentTime,
                     bar.currentTimeText.value_or(QString()), bar.isPaused, winStatus));
    Game().UpdateMPGameState(true, bar.totalTime, bar.currentTime, bar.currentTimeText, bar.isPaused, winStatus);
}

void QuestionsTimeViewController::OnReceiveMPGameState(const MultiplayerMessage& message)
{
    Log::Info("OnReceiveMPGameState");
    const auto state = message.GetData<MultiplayerGameState>();
    // Drops messages that aren't an order from the host, hold no usable state, or arrive while
    // none of the round's screens is showing.
    if (!Game().IsOrderFromHost(message) || !state || !state->IsPossible()
        || !UIManager::ShowingOf(UIManager::RoundScreens))
        return;

    // The first state that finds this screen visible starts the guest's side. The exchange is
    // skipped while the screen is hidden, so the flag stays clear and the start still happens
    // later.
    if (Visible() && !std::exchange(multiplayerMatchStarted, true)) {
        StartGame();
        panel->PlayFlourish();
    }
    // A player who is still reading their card is left to it until there is a result.
    if (state->WinStatus == MultiplayerGameState::LocalsWon)
        OnLocalWin();
    else if (state->WinStatus == MultiplayerGameState::SpiesWon)
        OnSpyWin();
    else if (Visible())
        FollowCountdown(*state);
}

void QuestionsTimeViewController::FollowCountdown(const MultiplayerGameState& state)
{
    Game().MPGameState = state;
    const QString time = state.TimeText.value_or(QString());
    panel->progressBar->UpdateWithData(state.TotalTime, state.CurrentTime, time);
    // StartTimer returns early on a guest and gives the bar no tick callback, so the label is
    // updated directly here.
    OnTimerTick(time);
    panel->pause->Follow(state.Paused);
}
