/*
 * Turns hexadecimal text into a colour, reading two digits per channel and raising on bad input.
 */
#include "foundation/util/ColorUtils.h"

#include <charconv>
#include <stdexcept>

namespace {

int Channel(const QString& hex, int index)
{
    const QByteArray digits = hex.sliced(2 * index, 2).trimmed().toLatin1();
    quint8 value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // The second test rejects a partly read pair: "1G" stops after the "1".
    if (error != std::errc() || end != digits.end())
        throw std::invalid_argument("A colour needs hexadecimal digits.");
    return value;
}

} // namespace

QColor ColorUtils::ColorFromHex(QString hex)
{
    hex.remove('#');
    if (hex.size() < 6)
        throw std::invalid_argument("Needs a string with a length of at least 6");
    // "#FF8000" gives 255, 128, 0 and, without an alpha pair, opaque 0xFF.
    return {Channel(hex, 0), Channel(hex, 1), Channel(hex, 2), hex.size() >= 8 ? Channel(hex, 3) : 0xFF};
}
