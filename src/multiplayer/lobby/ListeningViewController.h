// A screen that hears the bus for as long as it is enabled, where others hear it only while they are shown.
#pragma once

#include "ui/framework/ViewController.h"

class ListeningViewController : public ViewController {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Hide(bool animated) override
    {
        ViewController::Hide(animated);
        if (IsActive())
            EventBus::StartListening(this);
    }

    void OnGameEvent(const GameEvent& event) override
    {
        // A refresh claims the shared background, which a hidden screen must not.
        if (Visible())
            ViewController::OnGameEvent(event);
    }

protected:
    void OnControllerEnabled() override
    {
        ViewController::OnControllerEnabled();
        EventBus::StartListening(this);
    }

    void OnControllerDisabled() override
    {
        ViewController::OnControllerDisabled();
        EventBus::StopListening(this);
    }
};
