// Reads the parameters of a link.
#pragma once

#include <QHash>
#include <QString>

namespace URLParameterParser {

// Values are percent-unescaped; names and "+" stay as they are. Raises std::invalid_argument for a text that is not
// an absolute URI.
QHash<QString, QString> ParseQueryString(const QString& uri);

} // namespace URLParameterParser
