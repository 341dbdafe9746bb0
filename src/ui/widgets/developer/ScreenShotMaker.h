// A developer's command that saves what the window shows into the data folder.
#pragma once

class ScreenShotMaker {
public:
    // Takes the first free one of fifteen names for the screen's size. With none free it saves nothing.
    static void OnTakeScreenshot();
};
