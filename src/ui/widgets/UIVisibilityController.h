// A panel that is hidden until a subclass shows it: the base of the entry buttons that depend on a feature.
#pragma once

#include "engine/nodes/PanelGroup.h"

class UIVisibilityController : public PanelGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Show() { SetShown(true); }
    Q_INVOKABLE void Hide() { SetShown(false); }

protected:
    void Awake() override { Hide(); }

    void SetShown(bool shown)
    {
        SetAlpha(shown ? 1 : 0);
        SetInteractable(shown);
        SetBlocksRaycasts(shown);
    }
};
