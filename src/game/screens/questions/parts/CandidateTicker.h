// The hint during question time: it fades in and out with the name of one candidate location after another.
#pragma once

#include "engine/nodes/TextNode.h"
#include "ui/widgets/FadeInOutCanvasGroup.h"

class CandidateTicker : public FadeInOutCanvasGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* availableLocationsLabel MEMBER availableLocationsLabel REQUIRED)

public:
    // Stops, hides and goes back to the first candidate.
    void Reset();
    // Cycles until CancelInvokes.
    void StartAvailableLocations();

private:
    void ShowNextAvailableLocation();
    void HideAvailableLocation();

    TextNode* availableLocationsLabel = nullptr;
    size_t currentAvailableLocation = 0;
};
