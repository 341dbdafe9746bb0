#include "app/App.h"

#include "engine/scene/Stage.h"

#include <QFontDatabase>

#include <thread>

namespace {

// Scripts that the game's typefaces lack come from fonts of the same look and line height.
void ChooseFallbackFonts()
{
    for (const char* family : {"Noto Sans", "Noto Serif"})
        QFont::insertSubstitutions(family, {"Noto Sans Arabic UI", "Noto Sans Thai UI", "NanumGothic"});
}

} // namespace

App::App(const EngineOptions& options)
    : _engine(options)
{
    ChooseFallbackFonts();
    // Qt lists the computer's fonts for the first text. This way it does so while the scene is being read.
    const std::jthread fontListing([] { QFontDatabase::families(); });

    Stage* stage = Stage::Instance();
    QQmlComponent mainScene(&stage->Qml(), QUrl("qrc:/qt/qml/CoverStory/app/Main.qml"));
    stage->Load(mainScene);
    stage->Window().setTitle("Cover Story");
    stage->Window().setMinimumSize({320, 568});
}
