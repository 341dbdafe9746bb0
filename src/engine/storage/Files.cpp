/*
 * Wraps file calls of Qt and the standard library so that their error codes come out as exceptions
 * carrying the path and the reason. Both forms of Write end in the one that takes a callback.
 */
#include "engine/storage/Files.h"

#include <QDir>
#include <QSaveFile>

#include <filesystem>

bool Files::Exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

QByteArray Files::Read(const QString& path)
{
    QFile file(path);
    // A failed open is not handled here: it sets the file's error just as a failed read does, and
    // the check below catches both.
    const QByteArray contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw FileError(path, file.errorString());
    return contents;
}

void Files::Write(const QString& path, const std::function<void(QIODevice&)>& writeContents)
{
    // The result can be ignored, since without the folder the open below fails.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(path, file.errorString());
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // QSaveFile remembers a failed write and then refuses to commit, so the callback need not
    // check its writes. If it throws, the commit is never reached and the earlier file stays.
    writeContents(file);
    if (!file.commit())
        throw FileError(path, file.errorString());
}

void Files::Write(const QString& path, const QByteArray& contents)
{
    Write(path, [&](QIODevice& file) { file.write(contents); });
}

void Files::Move(const QString& from, const QString& to)
{
    // QFile::rename refuses to replace a file.
    std::error_code error;
    std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), error);
    if (error)
        throw FileError(to, QString::fromStdString(error.message()));
}

void Files::Delete(const QString& path)
{
    // Removing a missing file would count as an error, hence the question first.
    if (QFile file(path); file.exists() && !file.remove())
        throw FileError(path, file.errorString());
}
