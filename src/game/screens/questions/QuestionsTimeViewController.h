// Question time: it suggests questions while the countdown runs, and ends the round with a result.
#pragma once

#include "game/content/Pack.h"
#include "game/screens/questions/CountdownPanel.h"
#include "ui/framework/ViewController.h"

class QuestionsTimeViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CountdownPanel* panel MEMBER panel REQUIRED)
    Q_PROPERTY(FadeInOutCanvasGroup* hint MEMBER hint REQUIRED)
    Q_PROPERTY(FadeInOutCanvasGroup* availableLocationsTitle MEMBER availableLocationsTitle REQUIRED)
    Q_PROPERTY(TextNode* question MEMBER question REQUIRED)

public:
    void Show() override;

    Q_INVOKABLE void OnNextQuestion();
    Q_INVOKABLE void OnTap();
    Q_INVOKABLE void OnLocalWin() { Finish(false, "local_win"); }
    Q_INVOKABLE void OnSpyWin() { Finish(true, "spy_win"); }

private:
    void OnControllerDisabled() override;
    void OnFrame() override { }

    void StartGame();
    void StartTimer();
    void StopTimer();
    void StartAvailableLocations();
    void OnTimerTick(const QString& time);
    void OnTimerEnd() { Finish(true, "timer_end"); }
    void Finish(bool isSpyWin, const QString& eventName);

    CountdownPanel* panel = nullptr;
    FadeInOutCanvasGroup* hint = nullptr;
    FadeInOutCanvasGroup* availableLocationsTitle = nullptr;
    TextNode* question = nullptr;
    std::vector<Question> _questions;
    int _questionIndex = -1;
};
