// A desktop is not Android: it grants no permissions and is launched by no intent.
#pragma once

#include "engine/device/Android.h"

class NoAndroid : public Android {
public:
    bool IsAndroid() const override { return false; }
    int SdkVersion() const override { return 0; }
    bool HasPermission(const QString&) const override { return false; }
    bool LaunchIntentExtra(const QString&) const override { return false; }

    void RequestPermission(const QString& permission, const PermissionCallbacks& callbacks) override
    {
        callbacks.denied(permission);
    }
};
