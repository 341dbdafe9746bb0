/*
 * Events and error reports go through Append, which writes one JSON object per line. Configuration
 * passes through three maps: FetchConfig reads the file into _fetched, ActivateConfig copies that
 * to _active, and GetConfigValue looks there before the defaults. A fetched value therefore stays
 * unseen until it is activated.
 */
#include "engine/desktop/DesktopFirebase.h"

#include "engine/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Clock.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Keeps the files out of the way of the first frames.
constexpr double DependencyCheckSeconds = 0.5;

// Resolves through the frame loop even with a delay of 0, because Firebase promises its results
// later.
template <class T>
Pending<T> Later(T result, double seconds = 0)
{
    const Pending<T> pending;
    FrameLoop::Instance()->After(seconds, [pending, result] { pending.Resolve(result); });
    return pending;
}

} // namespace

Pending<QString> DesktopFirebase::CheckAndFixDependencies()
{
    return Later<QString>(Available, DependencyCheckSeconds);
}

void DesktopFirebase::LogEvent(const QString& name, const std::vector<Parameter>& parameters)
{
    // Events logged before collection is enabled are dropped, not queued.
    if (!_collectsAnalytics)
        return;
    Json table = Json::object();
    // Each value keeps its own JSON type, so a count of 3 is written as a number. Of two
    // parameters with one name the last wins.
    for (const Parameter& parameter : parameters)
        table[parameter.name.toStdString()] = std::visit([](const auto& held) { return Json(held); }, parameter.value);
    Append(EventsFile, {{"name", name}, {"parameters", table}});
}

void DesktopFirebase::ReportUncaughtErrorsAsFatal()
{
    // The Log must exist by now. With this object as context, the connection ends when it is
    // destroyed.
    connect(Log::Instance(), &Log::unhandled, this, [this](const std::exception& error) { Report(error, true); });
}

Pending<Firebase::Outcome> DesktopFirebase::SetConfigDefaults(const ConfigValues& defaults)
{
    _defaults = defaults;
    return Later(Outcome::Completed);
}

Pending<Firebase::Outcome> DesktopFirebase::FetchConfig(double)
{
    // The file is read right away and only the outcome comes later. The cache time is ignored.
    return Later(ReadRemoteConfig());
}

Pending<Firebase::Outcome> DesktopFirebase::ActivateConfig()
{
    _active = _fetched;
    return Later(Outcome::Completed);
}

QString DesktopFirebase::GetConfigValue(const QString& key) const
{
    // An active value hides the default of the same key. A key in neither map gives an empty
    // string.
    const ConfigValues& values = _active.contains(key) ? _active : _defaults;
    return values.contains(key) ? TextOf(values.at(key)) : QString();
}

void DesktopFirebase::Report(const std::exception& error, bool fatal) const
{
    // typeid on the reference gives the thrown type, not std::exception. The custom keys are those
    // set up to this moment.
    Append(CrashReportsFile,
           {{"fatal", fatal}, {"type", TypeName(typeid(error))}, {"message", error.what()}, {"keys", _customKeys}});
}

void DesktopFirebase::Append(const QString& fileName, const Json& members) const
{
    Json record{{"time", Clock::Instance()->Now().toString(Qt::ISODateWithMs)}};
    record.update(members);
    if (_logLevel == LogLevel::Debug)
        Log::Info("Firebase: " + ToText(record));

    const QByteArray line = ToText(record).toUtf8() + '\n';
    const QString path = DataFolder::Instance()->Path(fileName);
    // A missing file has size 0. With 524,000 bytes there and a line of 400, the sum passes the
    // limit of 524,288 and the file is set aside. The old one is removed first because
    // QFile::rename does not overwrite.
    if (QFileInfo(path).size() + line.size() > MaxFileSize) {
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
    }
    // Flushing brings a failed write to light here, while it can still be logged.
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(line) != line.size() || !file.flush())
        Log::Warning("Firebase: cannot write " + path + ": " + file.errorString());
}

Firebase::Outcome DesktopFirebase::ReadRemoteConfig()
try {
    QFile file(DataFolder::Instance()->Path(RemoteConfigFile));
    // No file means nothing to configure, which is not a failure.
    if (!file.exists())
        return Outcome::Completed;
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Faulted;
    const Json values = ParseJson(file.readAll());
    // get_ref throws if the JSON is not an object, and the handler below turns that into Faulted.
    // Strings are stored without quotes, other values as their JSON text.
    for (const auto& [key, value] : values.get_ref<const Json::object_t&>())
        _fetched[QString::fromStdString(key)] = value.is_string() ? value.get<QString>() : ToText(value);
    return Outcome::Completed;
} catch (const std::exception& error) {
    Log::Warning(QString("Firebase: %1 must hold one JSON object: %2").arg(RemoteConfigFile, error.what()));
    return Outcome::Faulted;
}
