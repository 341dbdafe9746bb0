/*
 * Starts the game in a window: Qt is configured, the application object made, then the engine with
 * its scene, and last the frame loop and the window.
 */
#include "app/App.h"
#include "engine/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Resources.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(CoverStoryPlugin)

int main(int argc, char* argv[])
try {
    Engine::ConfigureQt();
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("cover-story");

    EngineOptions options;
    options.launchUrl = QGuiApplication::arguments().value(1);
    const App app(options);

    if (const std::optional<Sprite> icon = Resources::Instance()->LoadSprite("app_icon"))
        QGuiApplication::setWindowIcon(QIcon(icon->file));
    FrameLoop::Instance()->RunInRealTime();
    Stage::Instance()->Window().show();
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    // The locals of main, the engine among them, are already destroyed when this handler runs.
    LogUnhandled(error);
    return EXIT_FAILURE;
}
