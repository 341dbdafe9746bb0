// The whole game: the engine with the main scene on its stage. Frames are left to whoever owns it.
#pragma once

#include "engine/Engine.h"

class App {
public:
    explicit App(const EngineOptions& options);

private:
    Engine _engine;
};
