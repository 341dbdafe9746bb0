#include "engine/storage/DataFolder.h"

#include "engine/Log.h"

#include <QDir>
#include <QStandardPaths>

DataFolder::DataFolder(const QString& path)
    : _path(path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : path)
{
    // It holds the device id, which is all that it takes to log in as this player.
    if (!QFileInfo::exists(_path) && QDir().mkpath(_path))
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!QFileInfo(_path).isDir() || !QFileInfo(_path).isWritable())
        Log::Warning("The data folder " + _path + " cannot be written, so nothing will be saved.");
}
