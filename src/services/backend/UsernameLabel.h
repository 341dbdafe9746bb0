// The guest's name on screen.
#pragma once

#include "engine/nodes/TextNode.h"
#include "foundation/config/AppConfigManager.h"
#include "services/backend/AccountManager.h"
#include "ui/widgets/UIVisibilityController.h"

// Writes the name that is saved at its first frame, and leaves it at that.
class UsernameLabel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlainTextNode* label MEMBER label REQUIRED)

    void Start() override { label->SetText(AccountManager::Username()); }

    PlainTextNode* label = nullptr;
};

// A panel that shows while the guest account is switched on.
class UIGuestAccountVisibilityController : public UIVisibilityController {
    Q_OBJECT
    QML_ELEMENT

    void OnEnable() override { SetShown(AppConfigManager::IsEnabled(&AppConfig::guestAccount)); }
};
