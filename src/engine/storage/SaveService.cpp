/*
 * Joins three parts: DataFolder gives the place, Files does the reading and writing, and the
 * current SaveMethod converts between Json and bytes. The method sees only a QIODevice, so it
 * needs to know nothing of paths.
 */
#include "engine/storage/SaveService.h"

#include "engine/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

#include <QBuffer>

namespace {

constexpr int Indentation = 2;

QString PathOf(const QString& fileName, const QString& folderName)
{
    return DataFolder::Instance()->Path(folderName + '/' + fileName);
}

} // namespace

void SaveMethod::Save(const Json& object, QIODevice& file) const
{
    file.write(object.dump(Indentation).c_str());
}

Json SaveMethod::Load(QIODevice& file) const
{
    return ParseJson(file.readAll());
}

void SaveService::Save(const Json& object, const QString& fileName, const QString& folderName) const
{
    try {
        // The method writes inside the callback, so if it throws, nothing is committed. Only a
        // FileError becomes a warning; other exceptions reach the caller.
        Files::Write(PathOf(fileName, folderName), [&](QIODevice& file) { _method->Save(object, file); });
    } catch (const FileError& error) {
        Log::Warning(QString("Could not save ") + error.what());
    }
}

std::optional<Json> SaveService::Load(const QString& fileName, const QString& folderName) const
{
    const QString path = PathOf(fileName, folderName);
    if (!Files::Exists(path))
        return std::nullopt;
    // Reading everything first makes a disk error surface as a FileError before any parsing. The
    // buffer works on `contents` itself, which must outlive it.
    QByteArray contents = Files::Read(path);
    QBuffer file(&contents);
    file.open(QIODevice::ReadOnly);
    return std::make_optional(_method->Load(file));
}
