// Spins the background up when the countdown starts, then lets it settle to a steady turn.
#pragma once

class BackgroundWhirl {
public:
    void Begin() { acc = 1.5f; }

    // One frame's change of the speed, in degrees per second.
    void Step(float& rotationSpeed)
    {
        rotationSpeed += acc;
        if (rotationSpeed > TopSpeed) {
            acc = -1;
            deccelerate = true;
        }
        if (deccelerate && rotationSpeed < SteadySpeed) {
            acc = 0;
            rotationSpeed = SteadySpeed;
            deccelerate = false;
        }
    }

private:
    static constexpr float TopSpeed = 150;
    static constexpr float SteadySpeed = 15;

    float acc = 0;
    bool deccelerate = false;
};
