// Fills "{0}"-style placeholders. Flags are written "True" and "False".
#pragma once

#include <QString>

#include <fmt/format.h>

#include <optional>

namespace detail {

template <class T>
auto FormatArgument(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_convertible_v<T, QString>)
        return QString(value).toStdString();
    else
        return value;
}

// Whether every placeholder is a bare index. A width or precision from outside could ask for gigabytes.
bool HasOnlyPlainPlaceholders(const QString& pattern);

} // namespace detail

// For patterns written in the code. Raises fmt::format_error for a malformed one.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments)
{
    return QString::fromStdString(
        fmt::format(fmt::runtime(pattern.toStdString()), detail::FormatArgument(arguments)...));
}

// For patterns from outside, such as translations: none when the pattern is malformed or asks for too many values.
template <class... Arguments>
std::optional<QString> TryFormat(const QString& pattern, const Arguments&... arguments)
{
    if (!detail::HasOnlyPlainPlaceholders(pattern))
        return std::nullopt;
    try {
        return Format(pattern, arguments...);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}
