// Running the engine with no display and no sound card, on a clock that is stepped by hand.
#pragma once

#include "engine/Json.h"
#include "engine/time/FrameLoop.h"

#include <QTemporaryDir>

#include <functional>

namespace OffScreen {

// Call it before the QGuiApplication is made.
void ConfigureQt();

// One frame, with the events that were waiting for it.
void Step(double seconds = FrameLoop::FrameDuration);
// Arranges the layouts and draws what has changed, which Qt otherwise does when its own timer says so.
void Draw();
// That many seconds of frames, at 60 a second.
void Advance(double seconds);
// Runs frames and the network until the condition holds; false after 10 s of real time. Beyond the first second the
// frames keep real pace, so that time-outs give a peer its due.
bool RunUntil(const std::function<bool()>& condition);
// The same without frames: the clock stands still and only the network runs.
bool ServeUntil(const std::function<bool()>& condition);

} // namespace OffScreen

// A temporary folder of files that take the place of built-in assets.
class AssetOverrides {
public:
    QString Folder() const { return _folder.path(); }

    void Write(const QString& fileName, const QByteArray& contents) const;
    // Changes some members of a JSON asset; a null removes one. For the app configuration, members of its "data".
    void Patch(const QString& fileName, const Json& changes) const;
    void PatchConfig(const Json& changes) const;

private:
    Json Read(const QString& fileName) const;

    QTemporaryDir _folder;
};
