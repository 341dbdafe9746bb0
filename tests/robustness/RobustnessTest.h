// The fixture for tests that go at the whole game at random. The suite runs each briefly with one seed. For a longer
// hunt, set ROBUSTNESS_SEED, and ROBUSTNESS_STEPS for the number of the monkey's steps or of mutated inputs.
#pragma once

#include "driver/Monkey.h"
#include "support/GameTest.h"
#include "support/Mutator.h"

inline quint32 Seed()
{
    return qEnvironmentVariable("ROBUSTNESS_SEED", "1").toUInt();
}

inline int Steps(int inTheSuite)
{
    return qEnvironmentVariable("ROBUSTNESS_STEPS", QString::number(inTheSuite)).toInt();
}

class RobustnessTest : public GameTest {
protected:
    RobustnessTest();

    // Launches the app with a new monkey on it.
    void Start(const QString& firstScreen = "home");
    void SwitchEveryFeatureOn() const;
    // From the home screen to the result on one phone, and home again.
    void PlayRound();

    QRandomGenerator random{Seed()};
    Mutator mutator{Seed()};
    std::optional<Monkey> monkey;
};
