// Finds a screen by a text key, so that code can open one without holding it.
#pragma once

#include "engine/Singleton.h"
#include "ui/framework/ViewController.h"

#include <QPointer>

class ViewControllerEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER Key REQUIRED)
    Q_PROPERTY(ViewController* controller MEMBER Controller)

public:
    QString Key;
    ViewController* Controller = nullptr;
};

class DynamicUIManager : public SceneComponent, public PersistentSingleton<DynamicUIManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ViewControllerEntry> initialControllers READ InitialControllers)

public:
    // The first registration of a key stays.
    void AddViewController(const QString& key, ViewController* viewController);
    ViewController* GetViewController(const QString& key) const;

private:
    void Awake() override;
    QQmlListProperty<ViewControllerEntry> InitialControllers() { return {this, &_initialControllers}; }

    QList<ViewControllerEntry*> _initialControllers;
    QHash<QString, QPointer<ViewController>> _viewControllers;
};
