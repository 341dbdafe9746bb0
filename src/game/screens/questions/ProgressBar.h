// The countdown of question time: a bar that empties, the time as text, a warning near the end and a chime a minute.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "game/round/GameSounds.h"
#include "ui/widgets/FadeInOutCanvasGroup.h"

class ProgressBar : public FadeInOutCanvasGroup {
    Q_OBJECT
    QML_ELEMENT
    // By default, the image that the bar was placed in.
    Q_PROPERTY(ImageNode* slider MEMBER slider)

public:
    using TickCallback = std::function<void(const QString& time)>;

    // Goes on from the time already elapsed; Reset first for a new countdown.
    void Run(double tTime, Action finishCallback, TickCallback timerTickCallback);
    // Leaves the chime's own count alone: it runs on across rounds.
    void Reset();
    // Pauses, or continues when paused.
    void Pause();
    void Stop();
    void OnFinish();
    // Shows a countdown that runs on another phone.
    void UpdateWithData(double total, double elapsed, const QString& text);

    void Hide();
    void PrepareForMultiplayer();
    double Progress() const { return slider->FillAmount(); }

    double totalTime = 0;
    double currentTime = 0;
    // Running time, like currentTime, which a mirrored countdown sets from outside.
    double spentTime = 0;
    std::optional<QString> currentTimeText;
    bool isRunning = false;
    bool isPaused = false;

private:
    static constexpr double initialValue = 1;
    static constexpr double timeAlert = 14;
    static constexpr double Minute = 60;

    void Awake() override;
    void Update() override;
    void PlayAlerts(double frameDuration);
    void ReportTime();
    QString TimeLeft() const;
    void UpdateFill();

    ImageNode* slider = nullptr;
    Action _callback;
    TickCallback _tickCallback;
    double everyMinAlert = Minute;
    bool alertPlayed = false;
    int alertSoundId = GameSounds::NoSound;
};
