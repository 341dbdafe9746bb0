// Reports a press on the button it was placed in that lasts, once a press. The tap that may follow still counts.
#pragma once

#include "engine/scene/SceneComponent.h"

class LongPressEventTrigger : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double durationThreshold MEMBER durationThreshold)

signals:
    void longPressed();

private:
    void Awake() override;
    void Update() override;

    double durationThreshold = 1;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
};
