// Opens Fernet tokens: AES-128-CBC, authenticated with HMAC-SHA256.
#pragma once

#include "foundation/crypto/FernetException.h"

#include <QDateTime>

#include <optional>

// An authentic token whose cipher text has a wrong length or padding.
class CryptographicError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace SimpleFernet {

// `key` is the 32 raw bytes and `ttl` in seconds; `timestamp` receives the time at which the token was made. Raises
// FernetException or CryptographicError.
QByteArray Decrypt(const QByteArray& key, const QString& token, QDateTime& timestamp,
                   std::optional<int> ttl = std::nullopt);

} // namespace SimpleFernet
