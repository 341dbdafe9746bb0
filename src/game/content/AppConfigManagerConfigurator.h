// The game's two hooks in the start-up of the app configuration.
#pragma once

#include "foundation/config/IAppConfigManagerConfigurator.h"

#include <QQmlEngine>

class AppConfigManagerConfigurator : public QObject, public IAppConfigManagerConfigurator {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnAwake() override;
    void OnFinish() override;
};
