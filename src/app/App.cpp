#include "app/App.h"

#include "engine/scene/Stage.h"

#include <QFont>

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

    Stage* stage = Stage::Instance();
    QQmlComponent mainScene(&stage->Qml(), QUrl("qrc:/qt/qml/CoverStory/app/Main.qml"));
    stage->Load(mainScene);
    stage->Window().setTitle("Cover Story");
    stage->Window().setMinimumSize({320, 568});
}
