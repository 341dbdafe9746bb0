// The bridge to the Android system. Any call but IsAndroid may raise.
#pragma once

#include "engine/Singleton.h"

#include <QString>

#include <functional>

class Android : public Singleton<Android> {
public:
    struct PermissionCallbacks {
        using Callback = std::function<void(const QString& permission)>;

        Callback granted;
        Callback denied;
        Callback deniedAndDontAskAgain;
    };

    virtual ~Android() = default;

    virtual bool IsAndroid() const = 0;
    virtual int SdkVersion() const = 0;
    virtual bool HasPermission(const QString& permission) const = 0;
    virtual void RequestPermission(const QString& permission, const PermissionCallbacks& callbacks) = 0;
    // A boolean extra of the intent that launched the app; false when it has none of that name.
    virtual bool LaunchIntentExtra(const QString& name) const = 0;
};
