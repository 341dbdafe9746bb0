// The first generation's question time. It suggests no questions, and draws a first asker of its own.
#pragma once

#include "game/screens/questions/CountdownPanel.h"
#include "legacy/screens/navigation/SceneController.h"

namespace Legacy {

class QuestionsTime : public SceneController {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyQuestionsTime)
    Q_PROPERTY(CountdownPanel* panel MEMBER panel REQUIRED)

public:
    Q_INVOKABLE void OnTap();
    Q_INVOKABLE void OnLocalWin() { Finish(false, "local_win"); }
    Q_INVOKABLE void OnSpyWin() { Finish(true, "spy_win"); }

private:
    void Start() override;
    void StartTimer();
    void StopTimer() { panel->progressBar->Stop(); }
    void OnTimerTick(const QString& time) { panel->timerLabel->SetText(time); }
    void OnTimerEnd() { Finish(true, "timer_end"); }
    void Finish(bool isSpyWin, const QString& eventName);

    CountdownPanel* panel = nullptr;
};

} // namespace Legacy
