/*
 * Converts between bytes or text and base64. Both decoders end in the strict Decode; the URL-safe
 * one first restores the standard alphabet and the padding, and reports failure as
 * FernetException.
 */
#include "foundation/crypto/Base64StringExtensions.h"

#include "foundation/crypto/FernetException.h"

namespace {

constexpr int GroupSize = 4;

QByteArray Decode(const QString& text)
{
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty text that is not null passes and gives no bytes.
    if (text.isNull() || text.size() % GroupSize != 0 || !result)
        throw std::invalid_argument("The text is not valid base64.");
    return result.decoded;
}

} // namespace

QByteArray Base64StringExtensions::UrlSafe64Decode(const QString& text)
{
    // A token kept in a file tends to end in a line break.
    QString standard = text.trimmed().replace('-', '+').replace('_', '/');
    // Three characters such as "QUI" gain one "=", and two gain two. A remainder of 1 cannot be
    // base64, so it is left for Decode to refuse.
    if (const qsizetype rest = standard.size() % GroupSize; rest >= 2)
        standard += QString(GroupSize - rest, '=');
    try {
        return Decode(standard);
    } catch (const std::invalid_argument& error) {
        throw FernetException(error.what(), std::current_exception());
    }
}

QString Base64StringExtensions::UrlSafe64Encode(const QByteArray& bytes, bool trimEnd)
{
    const auto padding = trimEnd ? QByteArray::OmitTrailingEquals : QByteArray::KeepTrailingEquals;
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | padding));
}

QString Base64StringExtensions::ToBase64String(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString Base64StringExtensions::FromBase64String(const QString& text)
{
    return QString::fromUtf8(Decode(text));
}
