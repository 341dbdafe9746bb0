/*
 * Turns the button's press changes into at most one longPressed per press: the handler notes the
 * state and the start time, and Update keeps comparing the time passed with the threshold.
 */
#include "game/screens/locations/tiles/LongPressEventTrigger.h"

#include "engine/nodes/Button.h"
#include "engine/time/Clock.h"

void LongPressEventTrigger::Awake()
{
    const auto* button = Attached<Button>();
    connect(button, &Button::pressedChanged, this, [this, button] {
        isPointerDown = button->IsPressed();
        longPressTriggered = false;
        timePressStarted = Clock::Instance()->Time();
    });
}

void LongPressEventTrigger::Update()
{
    if (isPointerDown && !longPressTriggered && Clock::Instance()->Time() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        emit longPressed();
    }
}
