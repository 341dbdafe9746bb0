// The persistent data folder: everything that outlives a run lives here, so two folders are two phones.
#pragma once

#include "engine/Singleton.h"

#include <QString>

class DataFolder : public Singleton<DataFolder> {
public:
    // An empty path stands for the platform's standard folder. One that cannot be written gives a warning.
    explicit DataFolder(const QString& path);

    QString Path(const QString& fileName) const { return _path + '/' + fileName; }

private:
    QString _path;
};
