// The way to the build's settings.
#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/settings/ToolsSettings.h"

class ToolsManager : public SceneComponent, public PersistentSingleton<ToolsManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Loaded on first use and kept for the run, with or without a manager in the scene. Null only in a build that
    // lacks the asset.
    static const ToolsSettings* Settings();
};
