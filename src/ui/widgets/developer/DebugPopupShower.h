// The developer gesture: enough taps on a control, soon enough, bring the debug console on screen.
#pragma once

#include "engine/scene/SceneComponent.h"

class DebugPopupShower : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numberOfClicks MEMBER numberOfClicks)
    // Seconds from the first tap.
    Q_PROPERTY(float timeInterval MEMBER timeInterval)

public:
    Q_INVOKABLE void OnButtonClick();

private:
    void Update() override;
    void ShowPopup() const;
    void Reset();

    int numberOfClicks = 10;
    float timeInterval = 30;
    int currentClickCount = 0;
    double timer = 0;
};
