// A desktop computer standing in for the phone.
#pragma once

#include "engine/device/Device.h"

class DesktopDevice : public Device {
public:
    // A culture name takes the place of the computer's own languages.
    explicit DesktopDevice(QString culture = {});

    // A random id, made when it is first needed and kept in the data folder.
    QString UniqueIdentifier() const override;
    QString Model() const override;
    QString OperatingSystem() const override;
    QString PlatformName() const override { return "Desktop"; }
    QString InterfaceCulture() const override;
    QString Culture() const override;
    QLocale::Language SystemLanguage() const override { return QLocale(InterfaceCulture()).language(); }
    bool IsInternetReachable() const override;
    void KeepScreenAwake() override;

private:
    QString _culture;
    bool _keepsScreenAwake = false;
};
