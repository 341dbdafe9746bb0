// A component that gives the button it was placed in something to do, from its first frame on.
#pragma once

#include "engine/nodes/Button.h"
#include "engine/scene/SceneComponent.h"

class ButtonAction : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void OnClick() = 0;

private:
    void Start() final { connect(Attached<Button>(), &Button::clicked, this, &ButtonAction::OnClick); }
};
