/*
 * Runs question time from its start to the win screen. Show resets the panel and picks the
 * questions. StartGame, reached by a tap or, on a guest, by the host's first state, reveals the
 * timer and starts the countdown unless this is a guest. Ticks then update the label and report to
 * the guests, and the ways to end the round all go through Finish. Host states are subscribed to
 * while the controller is enabled.
 */
#include "game/screens/questions/QuestionsTimeViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"

void QuestionsTimeViewController::Show()
{
    ViewController::Show();
    panel->Reset(Game().initialPlayer);
    panel->descriptionLabel->FadeIn(1, CountdownPanel::FadeInTime, true);
    panel->descriptionLabel->setVisible(!IsGuest());
    waitingLayer->setVisible(IsGuest());
    multiplayerMatchStarted = false;
    hint->setVisible(false);
    availableLocationsTitle->setVisible(false);

    _questions = Game().RandomQuestions();
    // Starting at -1 makes the call below show question 0.
    _questionIndex = -1;
    OnNextQuestion();
}

void QuestionsTimeViewController::OnNextQuestion()
{
    question->setVisible(!_questions.empty());
    if (_questions.empty())
        return;
    // Goes back to the first question after the last: with 3 questions, index 2 leads to (2 + 1) %
    // 3 = 0. The empty check above also prevents a remainder by zero.
    _questionIndex = (_questionIndex + 1) % static_cast<int>(_questions.size());
    question->SetText(_questions[_questionIndex].name());
}

void QuestionsTimeViewController::OnTap()
{
    // The guest check comes first, so a guest's tap neither plays the sound nor uses up the first
    // tap.
    if (!IsGuest() && panel->TakeTap())
        StartGame();
}

void QuestionsTimeViewController::Awake()
{
    // A paused bar sends no ticks, so this report is what tells the guests about a pause.
    connect(panel->pause, &PauseOverlay::toggled, this, [this] { UpdateMPState(false); });
}

void QuestionsTimeViewController::OnControllerEnabled()
{
    ViewController::OnControllerEnabled();
    if (RelayMultiplayerManager* relay = RelayMultiplayerManager::Instance())
        relay->Subscribe(MultiplayerGameState::Code, this, &QuestionsTimeViewController::OnReceiveMPGameState);
}

void QuestionsTimeViewController::OnControllerDisabled()
{
    ViewController::OnControllerDisabled();
    // The hint keeps scheduling its next step, so it has to be cancelled when the screen goes
    // away.
    panel->ticker->CancelInvokes();
    if (RelayMultiplayerManager* relay = RelayMultiplayerManager::Instance())
        relay->Unsubscribe(MultiplayerGameState::Code, this, &QuestionsTimeViewController::OnReceiveMPGameState);
}

void QuestionsTimeViewController::StartGame()
{
    waitingLayer->setVisible(false);
    panel->ShowTimer();
    hint->FadeIn(1, CountdownPanel::FadeInTime, true);
    StartTimer();
    Game().LogEvent("start_timer");
    if (Game().NeedToShowAvailableLocations)
        StartAvailableLocations();
}

void QuestionsTimeViewController::StartTimer()
{
    if (IsGuest())
        return;
    panel->progressBar->Reset();
    panel->RunTimer([this] { OnTimerEnd(); }, [this](const QString& time) { OnTimerTick(time); });
    // Run has already put the full time into currentTimeText, so this first report carries it.
    UpdateMPState(false);
}

void QuestionsTimeViewController::StopTimer()
{
    if (!IsGuest())
        panel->progressBar->Stop();
}

void QuestionsTimeViewController::StartAvailableLocations()
{
    availableLocationsTitle->FadeIn(1, CountdownPanel::FadeInTime, true);
    panel->ticker->StartAvailableLocations();
}

void QuestionsTimeViewController::OnTimerTick(const QString& time)
{
    panel->timerLabel->SetText(time);
    UpdateMPState(false);
}

// On a guest this ends only the local round, because StopTimer and UpdateMPState do nothing there.
void QuestionsTimeViewController::Finish(bool isSpyWin, const QString& eventName)
{
    // Has to come before UpdateMPState(true), which reads the isSpyWin stored here to choose the
    // win status.
    panel->Conclude(isSpyWin, eventName);
    StopTimer();
    UpdateMPState(true);
    Game().isDoneWithRoom = true;
    // The host's result can find a guest still at its card.
    if (const UIManager::Screen showing = UIManager::ShowingOf(UIManager::RoundScreens))
        UIManager::Move(showing, &UIManager::win);
}
