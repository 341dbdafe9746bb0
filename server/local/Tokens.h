// Signs and checks one kind of JSON web token. The secret is new in every run, so no token outlives the server.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace server {

struct User {
    QString id;
    QString name;
};

class Tokens {
public:
    Tokens(std::chrono::seconds lifetime, std::function<qint64()> now);

    QString Issue(const User& user) const;
    // None for a token that is forged or has expired.
    std::optional<User> Verify(const QString& token) const;

private:
    QByteArray Sign(const QByteArray& content) const;

    std::chrono::seconds _lifetime;
    std::function<qint64()> _now;
    QByteArray _secret;
};

} // namespace server
