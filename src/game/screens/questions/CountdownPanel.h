// The heart of question time: the first asker, the invitation to start, the countdown with its pause, and the hint.
#pragma once

#include "engine/scene/FeedbackPlayer.h"
#include "game/round/Player.h"
#include "game/screens/questions/parts/BackgroundWhirl.h"
#include "game/screens/questions/parts/CandidateTicker.h"
#include "game/screens/questions/parts/PauseOverlay.h"
#include "ui/widgets/RotateAroundCenter.h"

class CountdownPanel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeInOutCanvasGroup* descriptionLabel MEMBER descriptionLabel REQUIRED)
    Q_PROPERTY(FadeInOutCanvasGroup* timerLayer MEMBER timerLayer REQUIRED)
    Q_PROPERTY(TextNode* timerLabel MEMBER timerLabel REQUIRED)
    Q_PROPERTY(ProgressBar* progressBar MEMBER progressBar REQUIRED)
    Q_PROPERTY(TextNode* playerLabel MEMBER playerLabel REQUIRED)
    Q_PROPERTY(PauseOverlay* pause MEMBER pause REQUIRED)
    Q_PROPERTY(CandidateTicker* ticker MEMBER ticker REQUIRED)
    Q_PROPERTY(RotateAroundCenter* backgroundWithRotation MEMBER backgroundWithRotation REQUIRED)
    Q_PROPERTY(QQuickItem* title MEMBER title REQUIRED)
    Q_PROPERTY(FeedbackPlayer* titleAnimation MEMBER titleAnimation REQUIRED)

public:
    static constexpr float FadeInTime = 0.3f;

    // Back to waiting for the tap that starts the countdown.
    void Reset(const Player& firstAsker);
    // Plays the tap's sound. True for the first tap since Reset, which is the one that starts the countdown.
    bool TakeTap();
    // Swaps the invitation for the timer.
    void ShowTimer();
    // Runs the saved number of minutes, with the sounds and the flourish of a start.
    void RunTimer(Action onTimerEnd, ProgressBar::TickCallback onTimerTick);
    // The background whirls and the title moves.
    void PlayFlourish();
    // Records the result under that analytics name and ends the hint and any pause transition.
    void Conclude(bool isSpyWin, const QString& eventName);

    FadeInOutCanvasGroup* descriptionLabel = nullptr;
    TextNode* timerLabel = nullptr;
    ProgressBar* progressBar = nullptr;
    PauseOverlay* pause = nullptr;
    CandidateTicker* ticker = nullptr;

private:
    void Update() override { _whirl.Step(backgroundWithRotation->rotationSpeed); }

    FadeInOutCanvasGroup* timerLayer = nullptr;
    TextNode* playerLabel = nullptr;
    RotateAroundCenter* backgroundWithRotation = nullptr;
    QQuickItem* title = nullptr;
    FeedbackPlayer* titleAnimation = nullptr;
    std::optional<QPointF> _initialTitleposition;
    BackgroundWhirl _whirl;
    bool isTimerActive = false;
};
