// The game's two hooks into the start-up.
#pragma once

class IAppConfigManagerConfigurator {
public:
    // Before any configuration is read.
    virtual void OnAwake() = 0;
    // Once, when a configuration is active or none can be had.
    virtual void OnFinish() = 0;

protected:
    ~IAppConfigManagerConfigurator() = default;
};
