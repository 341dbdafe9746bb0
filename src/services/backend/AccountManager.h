// Logs in as a guest once a start, when the configuration says so, and announces the outcome on the bus.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"

class AccountManager : public SceneComponent, public PersistentSingleton<AccountManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto LoginSuccessEvent = "GuestAccountLoginSuccess";
    static constexpr auto LoginFailedEvent = "GuestAccountLoginFailed";

    // From the last login that succeeded, in this run or an earlier one; empty without any.
    static QString Username();

    void Initialize();

private:
    static Task<> GetGuestAccess();
};
