// A panel that fades in and out. A new fade does not stop a running one; the later one writes last in each frame.
#pragma once

#include "engine/nodes/PanelGroup.h"

class FadeInOutCanvasGroup : public PanelGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    // Does nothing while the panel is hidden.
    void FadeIn(float maxAlpha, float duration);
    // Shows or hides the panel first, then fades in either way.
    void FadeIn(float maxAlpha, float duration, bool setActive);
    // Always from full alpha. Does nothing while the panel is hidden.
    void FadeOut(float duration);

private:
    void BeginFadeIn(float maxAlpha, float duration);
    Task<> Fade(double from, double to, double duration);
};
