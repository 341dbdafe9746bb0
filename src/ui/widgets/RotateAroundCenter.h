// Turns itself, and what is in it, clockwise.
#pragma once

#include "engine/scene/SceneComponent.h"

class RotateAroundCenter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float rotationSpeed MEMBER rotationSpeed)

public:
    // Degrees per second.
    float rotationSpeed = 5;

private:
    void Update() override;
};

// The same, for decoration whose speed no code changes.
class SimpleRotateAroundCenter : public RotateAroundCenter {
    Q_OBJECT
    QML_ELEMENT
};
