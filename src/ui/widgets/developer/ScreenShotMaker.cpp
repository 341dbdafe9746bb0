/*
 * Tries numbered file names in turn and saves the window's picture under the first that is free.
 */
#include "ui/widgets/developer/ScreenShotMaker.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/DataFolder.h"

#include <QFile>

namespace {

constexpr int MaxScreenshots = 15;

} // namespace

void ScreenShotMaker::OnTakeScreenshot()
{
    const QQuickWindow& window = Stage::Instance()->Window();
    // The window's size is in device-independent units: 400 x 800 at a ratio of 2 gives 800 x 1600
    // pixels, named with the height first, "Screenshot_1600x800_0.png".
    const QSize pixels = window.size() * window.effectiveDevicePixelRatio();
    for (int i = 0; i < MaxScreenshots; ++i) {
        const QString name = Format("Screenshot_{0}x{1}_{2}.png", pixels.height(), pixels.width(), i);
        const QString path = DataFolder::Instance()->Path(name);
        if (QFile::exists(path))
            continue;
        if (!Stage::Instance()->CaptureScreenshot().save(path))
            Log::Warning("The screenshot cannot be written to " + path + ".");
        // A failed write ends the call too; no further name is tried.
        return;
    }
}
