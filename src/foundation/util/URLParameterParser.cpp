/*
 * Splits the query of an absolute link into a table of names and unescaped values.
 */
#include "foundation/util/URLParameterParser.h"

#include <QUrl>

#include <stdexcept>

QHash<QString, QString> URLParameterParser::ParseQueryString(const QString& uri)
{
    const QUrl url(uri);
    if (!url.isValid() || url.isRelative())
        throw std::invalid_argument("The text is not an absolute URI.");

    QHash<QString, QString> parameters;
    // Splitting before unescaping keeps an escaped "&" inside its value: "a=1%262" gives "1&2".
    for (const QString& piece : url.query(QUrl::FullyEncoded).split('&')) {
        if (const QStringList parts = piece.split('='); parts.size() >= 2)
            parameters.insert(parts[0], QUrl::fromPercentEncoding(parts[1].toLatin1()));
    }
    return parameters;
}
