// The first generation's round settings. It reads the saved values anew with every load of its scene.
#pragma once

#include "game/screens/settings/SettingsPanel.h"
#include "legacy/screens/navigation/SceneController.h"

namespace Legacy {

class Settings : public SceneController {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacySettings)
    Q_PROPERTY(SettingsPanel* panel MEMBER panel REQUIRED)

public:
    Q_INVOKABLE void OnNext();
    Q_INVOKABLE void OnBack();

private:
    void Start() override;

    SettingsPanel* panel = nullptr;
};

} // namespace Legacy
