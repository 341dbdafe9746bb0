// Colours as the content writes them.
#pragma once

#include <QColor>

namespace ColorUtils {

// "#RRGGBB" or "#RRGGBBAA", with or without the "#". Raises std::invalid_argument for anything else.
QColor ColorFromHex(QString hex);

} // namespace ColorUtils
