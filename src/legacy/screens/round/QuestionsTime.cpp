/*
 * Prepares the panel with a random player, and starts the countdown on the first tap that the
 * panel takes. The two win buttons and the end of the timer all meet in Finish, which settles the
 * result and opens the result scene.
 */
#include "legacy/screens/round/QuestionsTime.h"

#include "game/round/MainController.h"

namespace Legacy {

void QuestionsTime::OnTap()
{
    // A tap that the panel turns down must not start the timer or log its start.
    if (!panel->TakeTap())
        return;
    panel->ShowTimer();
    StartTimer();
    Game().LogEvent("start_timer");
    if (Game().NeedToShowAvailableLocations)
        panel->ticker->StartAvailableLocations();
}

void QuestionsTime::Start()
{
    panel->Reset(Game().GetRandomPlayer());
}

void QuestionsTime::StartTimer()
{
    panel->RunTimer([this] { OnTimerEnd(); }, [this](const QString& time) { OnTimerTick(time); });
}

void QuestionsTime::Finish(bool isSpyWin, const QString& eventName)
{
    panel->Conclude(isSpyWin, eventName);
    StopTimer();
    Game().ChangeScene(Constants::SceneNames::Win);
}

} // namespace Legacy
