// Base64, in its standard and its URL-safe form.
#pragma once

#include <QByteArray>
#include <QString>

namespace Base64StringExtensions {

// With or without padding. Raises FernetException for a null text or one that is not base64.
QByteArray UrlSafe64Decode(const QString& text);
QString UrlSafe64Encode(const QByteArray& bytes, bool trimEnd = false);

// Between a text and the standard base64 of its UTF-8. Decoding raises std::invalid_argument.
QString ToBase64String(const QString& text);
QString FromBase64String(const QString& text);

} // namespace Base64StringExtensions
