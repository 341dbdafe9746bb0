#include "engine/storage/Preferences.h"

#include "engine/Log.h"
#include "engine/storage/DataFolder.h"

#include <QFile>
#include <QLockFile>

#include <cmath>

namespace {

// The game saves only texts. QSettings would unpack a binary value, which can ask for any amount of memory.
QString WithoutBinaryValues(const QString& path)
{
    if (QFile file(path); file.open(QIODevice::ReadOnly) && file.readAll().contains("@Variant(")) {
        Log::Warning("The preferences in " + path + " are damaged; using the defaults.");
        file.remove();
    }
    return path;
}

} // namespace

Preferences::Preferences()
    : _file(WithoutBinaryValues(DataFolder::Instance()->Path("preferences.ini")), QSettings::IniFormat)
{
    // A run that was killed as it began to save leaves an empty lock, which QSettings would wait half a minute for.
    // A lock that a living process holds stays.
    QLockFile(_file.fileName() + ".lock").removeStaleLockFile();

    // Listing the keys is what makes QSettings parse the whole file.
    _file.allKeys();
    if (_file.status() != QSettings::NoError) {
        Log::Warning("The preferences in " + _file.fileName() + " cannot be read; using the defaults.");
        _file.clear();
    }
}

int Preferences::GetInt(const QString& key, int defaultValue) const
{
    bool isNumber = false;
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

float Preferences::GetFloat(const QString& key, float defaultValue) const
{
    bool isNumber = false;
    const float value = GetString(key).toFloat(&isNumber);
    return isNumber && std::isfinite(value) ? value : defaultValue;
}

QString Preferences::GetString(const QString& key, const QString& defaultValue) const
{
    return _file.value(key, defaultValue).toString();
}

void Preferences::SetString(const QString& key, const QString& value)
{
    if (_file.value(key) != value)
        _file.setValue(key, value);
}
