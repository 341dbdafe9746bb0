/*
 * Draws PINs from the system's random generator and reads them out of JSON requests, where either
 * case of letter is accepted.
 */
#include "local/Pins.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace server {

namespace {

// Without 0, O, 1, I and L, which are taken for each other.
constexpr QLatin1StringView Alphabet("ABCDEFGHJKMNPQRSTUVWXYZ23456789");
constexpr int PinLength = 6;

} // namespace

QString DrawPin()
{
    QString pin;
    while (pin.size() < PinLength)
        pin += Alphabet[QRandomGenerator::system()->bounded(Alphabet.size())];
    return pin;
}

std::optional<QString> RequestedPin(const QString& request)
{
    static const QRegularExpression foreignCharacter("[^A-Za-z0-9]");
    const QString pin = QJsonDocument::fromJson(request.toUtf8())["pin"].toString();
    // Malformed JSON or a missing PIN has become an empty string by now, so the length check
    // refuses it too. "abc234" passes and is returned as "ABC234".
    if (pin.size() != PinLength || pin.contains(foreignCharacter))
        return std::nullopt;
    return pin.toUpper();
}

} // namespace server
