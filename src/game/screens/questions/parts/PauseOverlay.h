// Pauses and continues the countdown and its sounds, behind an overlay whose two buttons slide in and out.
#pragma once

#include "game/screens/questions/ProgressBar.h"

class PauseOverlay : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressBar* progressBar MEMBER progressBar REQUIRED)
    Q_PROPERTY(FadeInOutCanvasGroup* pauseLayer MEMBER pauseLayer REQUIRED)
    // The scene animates the buttons after it.
    Q_PROPERTY(bool isShown MEMBER IsShown NOTIFY isShownChanged)

public:
    // Takes the overlay away at once, wherever it was in its transitions.
    void Reset();

    // Both are ignored while a transition runs.
    Q_INVOKABLE void OnPause();
    Q_INVOKABLE void OnContinue();
    // Pauses or continues to match a countdown on another phone, once any running transition has ended.
    void Follow(bool paused);

signals:
    void isShownChanged();
    // A pause or a continue has begun.
    void toggled();

private:
    Task<> SlideIn();
    Task<> SlideOutAndContinue();
    void EndTransition();
    void ShowButtons(bool shown);

    ProgressBar* progressBar = nullptr;
    FadeInOutCanvasGroup* pauseLayer = nullptr;
    bool IsShown = false;
    bool isAnimating = false;
    std::optional<bool> _pausedToFollow;
};
