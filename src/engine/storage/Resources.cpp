/*
 * Finds assets by trying each folder with each extension that suits the kind of asset. All loaders
 * go through Find, which also turns away unsuitable paths. Texts are read at once, while sprites
 * and clips only carry the path of their file.
 */
#include "engine/storage/Resources.h"

#include "engine/storage/BuiltInAssets.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Judges the text alone, without touching the disk. "sprites/coin" passes; "a/../b" fails for its
// "..", and "/a", "a//b" and "a/" fail for the empty step that the split yields.
bool StaysInside(const QString& path)
{
    const QStringList steps = path.split('/');
    return !steps.contains("..") && !steps.contains("") && !path.contains('\\') && !path.contains(QChar::Null);
}

QString LastPart(const QString& path)
{
    // Without a slash the index is -1, so the part starts at 0 and is the whole path.
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace

Resources::Resources(const QStringList& overrideFolders)
    : _folders(overrideFolders + QStringList(BuiltInAssetFolder()))
{
}

std::optional<QByteArray> Resources::LoadUtf8(const QString& path) const
{
    const std::optional<QString> found = Find(path, {".json", ".bin", ".xml"});
    if (!found)
        return std::nullopt;
    QFile file(*found);
    // A file that exists but cannot be opened counts as absent; later folders are not tried.
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

std::optional<QString> Resources::LoadText(const QString& path) const
{
    const std::optional<QByteArray> utf8 = LoadUtf8(path);
    return utf8 ? std::optional(QString::fromUtf8(*utf8)) : std::nullopt;
}

std::optional<Sprite> Resources::LoadSprite(const QString& path) const
{
    const std::optional<QString> file = Find(path, {".svg", ".png"});
    return file ? std::optional(Sprite{LastPart(path), *file, {}}) : std::nullopt;
}

std::optional<AudioClip> Resources::LoadAudio(const QString& path) const
{
    const std::optional<QString> file = Find(path, {".wav", ".opus"});
    return file ? std::optional(AudioClip{LastPart(path), *file}) : std::nullopt;
}

std::optional<QString> Resources::Find(const QString& path, std::initializer_list<const char*> extensions) const
{
    if (!StaysInside(path))
        return std::nullopt;
    // Folders form the outer loop, so an override wins whatever its extension: its "coin.png"
    // beats a built-in "coin.svg", although ".svg" is tried first within a folder.
    for (const QString& folder : _folders) {
        for (const char* extension : extensions) {
            if (const QString file = folder + '/' + path + extension; QFileInfo::exists(file))
                return file;
        }
    }
    return std::nullopt;
}
