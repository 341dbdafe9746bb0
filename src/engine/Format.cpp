/*
 * Takes out "{{", "}}" and bare indexes; a "{" that remains, as in "{0:9}", fails the pattern.
 */
#include "engine/Format.h"

#include <QRegularExpression>

bool detail::HasOnlyPlainPlaceholders(const QString& pattern)
{
    static const QRegularExpression plain(R"(\{\{|\}\}|\{\d+\})");
    return !QString(pattern).remove(plain).contains('{');
}
