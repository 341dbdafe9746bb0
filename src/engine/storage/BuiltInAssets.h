#pragma once

#include <QString>

// The folder, in Qt's resource system, of the assets that are compiled into the program.
QString BuiltInAssetFolder();
