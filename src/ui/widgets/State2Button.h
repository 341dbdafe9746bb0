// Gives the image that it was placed in one sprite for "on" and another for "off".
#pragma once

#include "engine/scene/SceneComponent.h"

class State2Button : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString enabledSprite MEMBER enabledSprite)
    Q_PROPERTY(QString disabledSprite MEMBER disabledSprite)
    Q_PROPERTY(bool on READ isEnabled NOTIFY switched)

public:
    void Enable(bool enable);
    // The state of the switch, not QQuickItem's property of that name.
    bool isEnabled() const { return _isEnabled; }

signals:
    void switched();

private:
    QString enabledSprite;
    QString disabledSprite;
    bool _isEnabled = false;
};
