#include "ui/widgets/RotateAroundCenter.h"

#include "engine/time/Clock.h"

#include <cmath>

namespace {

constexpr double FullTurn = 360;

} // namespace

void RotateAroundCenter::Update()
{
    // Turning a hidden item would still have the window redrawn on every frame.
    if (isVisible())
        setRotation(std::fmod(rotation() + rotationSpeed * Clock::Instance()->DeltaTime(), FullTurn));
}
