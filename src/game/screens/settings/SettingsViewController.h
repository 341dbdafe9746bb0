// Sets up the round. The values are loaded once and saved whichever way the screen is left.
#pragma once

#include "game/screens/settings/SettingsPanel.h"
#include "ui/framework/ViewController.h"

class SettingsViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SettingsPanel* panel MEMBER panel REQUIRED)

public:
    Q_INVOKABLE void OnNext();
    Q_INVOKABLE void OnBack();

private:
    void Start() override { panel->LoadSettings(); }
    void UpdateUI() override;

    SettingsPanel* panel = nullptr;
};
