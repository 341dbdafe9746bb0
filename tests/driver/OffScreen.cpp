/*
 * Sets Qt up to run without display or sound card, moves the engine's clock frame by frame, and
 * keeps replacement asset files. Step handles events, runs one frame and handles events again;
 * Advance and RunUntil repeat it. RunUntil and ServeUntil both wait in Serve, which handles events
 * and tests the condition, but ServeUntil runs no frames. AssetOverrides merges JSON changes into
 * an asset and writes the result to its temporary folder.
 */
#include "driver/OffScreen.h"

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/storage/BuiltInAssets.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(CoverStoryPlugin)

namespace {

using namespace std::chrono_literals;

constexpr auto Patience = 10s;
constexpr int UnpacedFrames = 60;

void HandleEvents()
{
    QCoreApplication::processEvents();
    // processEvents leaves objects given to deleteLater waiting, so their deletion is sent by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Serves events as they come, until the condition holds or the time is over.
bool Serve(std::chrono::milliseconds time, const std::function<bool()>& condition)
{
    // The timer also wakes the wait for events below, which could otherwise sleep past the time
    // when nothing else happens. With 0 ms it still allows one round of events.
    QTimer timeOver;
    timeOver.setSingleShot(true);
    timeOver.setTimerType(Qt::PreciseTimer);
    timeOver.start(time);
    while (!condition() && timeOver.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

} // namespace

void OffScreen::ConfigureQt()
{
    Engine::ConfigureQt();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
}

void OffScreen::Step(double seconds)
{
    HandleEvents();
    FrameLoop::Instance()->Step(seconds);
    HandleEvents();
}

void OffScreen::Draw()
{
    QEvent updateRequest(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Stage::Instance()->Window(), &updateRequest);
}

void OffScreen::Advance(double seconds)
{
    // Rounds to whole frames: 0.5 s gives 30, and less than half a frame gives none.
    for (int frames = qRound(seconds / FrameLoop::FrameDuration); frames > 0; --frames)
        Step();
}

bool OffScreen::RunUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(Patience);
    // The first 60 frames run even if the deadline has passed, so a slow machine still gets a full
    // second of engine time.
    for (int frame = 0; frame < UnpacedFrames || !deadline.hasExpired(); ++frame) {
        if (Serve(frame < UnpacedFrames ? 0ms : 16ms, condition))
            return true;
        Step();
    }
    return false;
}

bool OffScreen::ServeUntil(const std::function<bool()>& condition)
{
    return Serve(Patience, condition);
}

void AssetOverrides::Write(const QString& fileName, const QByteArray& contents) const
{
    QFile file(_folder.filePath(fileName));
    if (!QDir().mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly) || file.write(contents) < 0)
        throw std::runtime_error("Cannot write " + file.fileName().toStdString());
}

void AssetOverrides::Patch(const QString& fileName, const Json& changes) const
{
    Json asset = Read(fileName);
    asset.merge_patch(changes);
    Write(fileName, ToText(asset).toUtf8());
}

void AssetOverrides::PatchConfig(const Json& changes) const
{
    const QString fileName = "content/appconfig_android.json";
    Json config = Read(fileName);
    config[0]["data"].merge_patch(changes);
    Write(fileName, ToText(config).toUtf8());
}

Json AssetOverrides::Read(const QString& fileName) const
{
    // An override written before is read in preference to the built-in file, so that successive
    // patches add up. A file that cannot be opened counts as an empty object.
    const QString earlier = _folder.filePath(fileName);
    QFile file(QFile::exists(earlier) ? earlier : BuiltInAssetFolder() + '/' + fileName);
    return file.open(QIODevice::ReadOnly) ? ParseJson(file.readAll()) : Json::object();
}
