/*
 * Gathers what the app emits from three sources: Qt's message handler, the engine's log and the
 * sound manager's signal. Qt's handler is a plain function without an object, so it reaches the
 * recorder through a file-wide pointer to its qtWarnings; the latest recorder made gets the
 * messages.
 */
#include "driver/Recorder.h"

#include "engine/audio/SoundManager.h"

#include <QMutex>

#include <cstdio>

namespace {

QStringList* recordedWarnings = nullptr;

// Qt's own threads report here too.
void RecordQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    std::fprintf(stderr, "Qt: %s\n", qUtf8Printable(text));
    if (type != QtDebugMsg && type != QtInfoMsg)
        recordedWarnings->append(text);
}

} // namespace

Recorder::Recorder()
{
    // Set before the handler is installed, since a message may arrive at once from another thread.
    recordedWarnings = &qtWarnings;
    _earlierHandler = qInstallMessageHandler(RecordQtMessage);
}

Recorder::~Recorder()
{
    qInstallMessageHandler(_earlierHandler);
}

void Recorder::Listen()
{
    // Lines logged before this call are taken over first.
    for (const Log::Line& line : Log::Instance()->RecentLines())
        Record(line);
    QObject::connect(Log::Instance(), &Log::written, [this](const Log::Line& line) { Record(line); });
    QObject::connect(SoundManager::Instance(), &SoundManager::played,
                     [this](const QString& name) { sounds.append(name); });
}

void Recorder::Record(const Log::Line& line)
{
    log.append(line.text);
    if (line.level == Log::Level::Warning)
        warnings.append(line.text);
    else if (line.level == Log::Level::Error)
        errors.append(line.text);
}
