// The end of every round.
#pragma once

#include "game/screens/win/Verdict.h"
#include "ui/framework/ViewController.h"

// A thin shell around the scene's Verdict: it decides when the result is shown and when the round
// closes.
class WinViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Verdict* verdict MEMBER verdict REQUIRED)

public:
    Q_INVOKABLE void OnNewGame();

private:
    void UpdateUI() override;

    Verdict* verdict = nullptr;
};
