// Asks whether the round is played on one phone or online.
#pragma once

#include "ui/framework/ViewController.h"

class ModeViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT

public:
    // Whether the configuration has online play switched on. If not, there is nothing to ask.
    static bool IsOffered();

    Q_INVOKABLE void OnSinglePlayer() { Choose(false); }
    Q_INVOKABLE void OnMultiPlayer() { Choose(true); }
    Q_INVOKABLE void OnBack();

private:
    void Choose(bool online);
};
