// Question time: it suggests questions while the countdown runs, and ends the round with a result.
// Its online side is in QuestionsTimeOnline.cpp.
#pragma once

#include "game/content/Pack.h"
#include "game/round/OnlineMessages.h"
#include "game/screens/questions/CountdownPanel.h"
#include "ui/framework/ViewController.h"

// The same class serves a round on one phone, a host and a guest. IsGuest keeps a guest from
// starting by tap or running its own countdown, and UpdateMPState sends only from a host.
class QuestionsTimeViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CountdownPanel* panel MEMBER panel REQUIRED)
    Q_PROPERTY(FadeInOutCanvasGroup* hint MEMBER hint REQUIRED)
    Q_PROPERTY(FadeInOutCanvasGroup* availableLocationsTitle MEMBER availableLocationsTitle REQUIRED)
    Q_PROPERTY(TextNode* question MEMBER question REQUIRED)
    // Takes the place of the invitation to start on a guest.
    Q_PROPERTY(QQuickItem* waitingLayer MEMBER waitingLayer REQUIRED)

public:
    // Prepares a new round without starting it: the timer waits for a tap or, on a guest, for the
    // host's first state.
    void Show() override;

    Q_INVOKABLE void OnNextQuestion();
    Q_INVOKABLE void OnTap();
    // Open to the scene, and also called on a guest when the host reports this result.
    Q_INVOKABLE void OnLocalWin() { Finish(false, "local_win"); }
    Q_INVOKABLE void OnSpyWin() { Finish(true, "spy_win"); }

private:
    void Awake() override;
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void OnFrame() override { }

    void StartGame();
    void StartTimer();
    void StopTimer();
    void StartAvailableLocations();
    void OnTimerTick(const QString& time);
    // Running out of time counts as a win for the spy side, logged under an event name of its own.
    void OnTimerEnd() { Finish(true, "timer_end"); }
    void Finish(bool isSpyWin, const QString& eventName);

    static bool IsGuest();
    // Does nothing outside online rounds. When finished is true the result is sent, otherwise the
    // running status.
    void UpdateMPState(bool finished);
    void OnReceiveMPGameState(const MultiplayerMessage& message);
    void FollowCountdown(const MultiplayerGameState& state);

    CountdownPanel* panel = nullptr;
    FadeInOutCanvasGroup* hint = nullptr;
    FadeInOutCanvasGroup* availableLocationsTitle = nullptr;
    TextNode* question = nullptr;
    QQuickItem* waitingLayer = nullptr;
    std::vector<Question> _questions;
    // Position in _questions of the question shown, or -1 before the first.
    int _questionIndex = -1;
    // Set by the first host state that arrives while the screen is visible, so later ones don't
    // start the game again. Show clears it.
    bool multiplayerMatchStarted = false;
};
