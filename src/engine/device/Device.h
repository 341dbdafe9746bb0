// Facts about the device that the game runs on.
#pragma once

#include "engine/Singleton.h"

#include <QLocale>
#include <QString>

class Device : public Singleton<Device> {
public:
    virtual ~Device() = default;

    virtual QString UniqueIdentifier() const = 0;
    virtual QString Model() const = 0;
    virtual QString OperatingSystem() const = 0;
    virtual QString PlatformName() const = 0;

    // Names such as "de-AT": the language of the interface, and the conventions for numbers and dates.
    virtual QString InterfaceCulture() const = 0;
    virtual QString Culture() const = 0;
    virtual QLocale::Language SystemLanguage() const = 0;

    virtual bool IsInternetReachable() const = 0;
    virtual void KeepScreenAwake() = 0;
};
