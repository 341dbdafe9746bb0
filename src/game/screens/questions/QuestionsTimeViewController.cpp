#include "game/screens/questions/QuestionsTimeViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

void QuestionsTimeViewController::Show()
{
    ViewController::Show();
    panel->Reset(Game().initialPlayer);
    panel->descriptionLabel->FadeIn(1, CountdownPanel::FadeInTime, true);
    hint->setVisible(false);
    availableLocationsTitle->setVisible(false);

    _questions = Game().RandomQuestions();
    _questionIndex = -1;
    OnNextQuestion();
}

void QuestionsTimeViewController::OnNextQuestion()
{
    question->setVisible(!_questions.empty());
    if (_questions.empty())
        return;
    _questionIndex = (_questionIndex + 1) % static_cast<int>(_questions.size());
    question->SetText(_questions[_questionIndex].name());
}

void QuestionsTimeViewController::OnTap()
{
    if (panel->TakeTap())
        StartGame();
}

void QuestionsTimeViewController::OnControllerDisabled()
{
    ViewController::OnControllerDisabled();
    panel->ticker->CancelInvokes();
}

void QuestionsTimeViewController::StartGame()
{
    panel->ShowTimer();
    hint->FadeIn(1, CountdownPanel::FadeInTime, true);
    StartTimer();
    Game().LogEvent("start_timer");
    if (Game().NeedToShowAvailableLocations)
        StartAvailableLocations();
}

void QuestionsTimeViewController::StartTimer()
{
    panel->progressBar->Reset();
    panel->RunTimer([this] { OnTimerEnd(); }, [this](const QString& time) { OnTimerTick(time); });
}

void QuestionsTimeViewController::StopTimer()
{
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
}

void QuestionsTimeViewController::Finish(bool isSpyWin, const QString& eventName)
{
    panel->Conclude(isSpyWin, eventName);
    StopTimer();
    UIManager::Move(&UIManager::questionsTime, &UIManager::win);
}
