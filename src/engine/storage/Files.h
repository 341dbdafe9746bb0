// Whole files, read and written at once. Every failure raises FileError.
#pragma once

#include <QIODevice>

#include <functional>
#include <stdexcept>

class FileError : public std::runtime_error {
public:
    FileError(const QString& path, const QString& reason)
        : runtime_error((path + ": " + reason).toStdString())
    {
    }
};

namespace Files {

bool Exists(const QString& path);
QByteArray Read(const QString& path);

// Writes beside the file and renames, so that a crash or an error midway leaves the earlier contents. A missing
// folder is made. Only the owner can read the file.
void Write(const QString& path, const std::function<void(QIODevice&)>& writeContents);
void Write(const QString& path, const QByteArray& contents);

// In one step, replacing any file at `to`.
void Move(const QString& from, const QString& to);
// A file that is not there is no failure.
void Delete(const QString& path);

} // namespace Files
