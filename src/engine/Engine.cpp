#include "engine/Engine.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/SoundManager.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/DesktopFirebase.h"
#include "engine/desktop/DesktopNotifications.h"
#include "engine/desktop/DesktopUrlOpener.h"
#include "engine/desktop/NoAndroid.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/nodes/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SaveService.h"
#include "engine/time/Clock.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Each may use those above it. The stage comes last, so that the scene goes first.
struct Engine::Services {
    const EngineOptions options;
    Log log{options.echoLog};
    Application application{options.launchUrl, options.isDevelopmentBuild};
    Random random{options.seed.value_or(QRandomGenerator::system()->generate())};
    Clock clock{options.startDate};
    FrameLoop frameLoop{};
    Resources resources{options.assetFolders};
    DataFolder dataFolder{options.dataFolder};
    Preferences preferences{};
    SaveService saveService{};
    HttpClient httpClient{};
    DesktopDevice device{options.culture};
    DesktopUrlOpener urlOpener{};
    NoAndroid android{};
    DesktopFirebase firebase{};
    DesktopNotifications notifications{};
    SoundManager soundManager{};
    SpriteRenderer spriteRenderer{};
    Stage stage{options.windowSize};
};

void Engine::ConfigureQt()
{
    // The threaded render loop would take the animations away from our clock.
    qputenv("QSG_RENDER_LOOP", "basic");
#ifdef __GLIBC__
    // The heap of any further thread grows a page at a time, by a system call each: a thousand while the scene loads.
    mallopt(M_ARENA_MAX, 1);
#endif
}

Engine::Engine(const EngineOptions& options)
    : _services(std::make_unique<Services>(options))
{
    QObject::connect(&_services->stage.Window(), &QQuickWindow::frameSwapped, &_services->httpClient, &HttpClient::Open,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

Engine::~Engine()
{
    emit _services->application.quitting();
}
