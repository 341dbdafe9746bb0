// The base of the first-generation screens that have timed steps. Their Wait is that of every component, so it ends
// when the scene is unloaded.
#pragma once

#include "engine/scene/SceneComponent.h"

class SceneController : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
};
