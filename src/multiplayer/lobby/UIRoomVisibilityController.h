// The entry to online play, shown while the configuration has that switched on.
#pragma once

#include "foundation/config/AppConfigManager.h"
#include "ui/widgets/UIVisibilityController.h"

class UIRoomVisibilityController : public UIVisibilityController {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override { SetShown(AppConfigManager::IsEnabled(&AppConfig::multiplayer)); }
};
