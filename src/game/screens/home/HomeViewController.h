// The hub: every round begins and ends here.
#pragma once

#include "game/screens/home/HomePanel.h"
#include "ui/framework/ViewController.h"

// Leaves the sound switch, the Rate button and the pictures to its panel, and handles the ways
// onward itself.
class HomeViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomePanel* panel MEMBER panel REQUIRED)

public:
    // Leads to the mode question or straight to the settings.
    Q_INVOKABLE void OnPlay();
    Q_INVOKABLE void OnRules();
    Q_INVOKABLE void OnMultiplayer();

private:
    void UpdateUI() override;

    HomePanel* panel = nullptr;
};
