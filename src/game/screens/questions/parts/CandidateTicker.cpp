/*
 * Cycles through the candidates with two methods that schedule each other: one fades a name in,
 * the other fades it out. A name takes 2 seconds shown and 1 hidden, with the fades inside those
 * times.
 */
#include "game/screens/questions/parts/CandidateTicker.h"

#include "game/round/MainController.h"

namespace {

constexpr float FadeTime = 0.3f;
constexpr double ShownTime = 2;
constexpr double HiddenTime = 1;

} // namespace

void CandidateTicker::Reset()
{
    CancelInvokes();
    currentAvailableLocation = 0;
    setVisible(false);
}

void CandidateTicker::StartAvailableLocations()
{
    setVisible(true);
    SetAlpha(0);
    Invoke(&CandidateTicker::ShowNextAvailableLocation, HiddenTime);
}

void CandidateTicker::ShowNextAvailableLocation()
{
    const std::vector<PackLocation*>& candidates = Game().availableLocations;
    // Nothing is scheduled on this path, so an empty list ends the cycle.
    if (candidates.empty()) {
        setVisible(false);
        return;
    }
    // Checked against the present size, so the index stays valid after the last name and also when
    // the list has shrunk.
    if (currentAvailableLocation >= candidates.size())
        currentAvailableLocation = 0;
    availableLocationsLabel->SetText(candidates[currentAvailableLocation++]->name());
    FadeIn(1, FadeTime);
    Invoke(&CandidateTicker::HideAvailableLocation, ShownTime);
}

void CandidateTicker::HideAvailableLocation()
{
    FadeOut(FadeTime);
    Invoke(&CandidateTicker::ShowNextAvailableLocation, HiddenTime);
}
