// The texts of one locale, by key.
#pragma once

#include <QHash>
#include <QString>

using StringTable = QHash<QString, QString>;
