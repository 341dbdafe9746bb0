#include "engine/storage/DataFolder.h"

#include "engine/Log.h"

#include <QDir>
#include <QStandardPaths>

DataFolder::DataFolder(const QString& path)
    : _path(path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : path)
{
    if (!QDir().mkpath(_path) || !QFileInfo(_path).isWritable())
        Log::Warning("The data folder " + _path + " cannot be written, so nothing will be saved.");
}
