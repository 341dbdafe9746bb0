// Keeps objects in named files, in folders below the data folder. A pluggable method decides the files' contents.
#pragma once

#include "engine/Json.h"
#include "engine/Singleton.h"

#include <QIODevice>

#include <memory>

// The service's own method is indented JSON.
class SaveMethod {
public:
    virtual ~SaveMethod() = default;

    virtual void Save(const Json& object, QIODevice& file) const;
    virtual Json Load(QIODevice& file) const;
};

class SaveService : public Singleton<SaveService> {
public:
    SaveService() { SetMethod(std::make_unique<SaveMethod>()); }

    void SetMethod(std::unique_ptr<SaveMethod> method) { _method = std::move(method); }

    // A file that cannot be written gives a warning and keeps its earlier contents.
    void Save(const Json& object, const QString& fileName, const QString& folderName) const;
    // None when there is no such file. Raises when it cannot be read.
    std::optional<Json> Load(const QString& fileName, const QString& folderName) const;

private:
    std::unique_ptr<SaveMethod> _method;
};
