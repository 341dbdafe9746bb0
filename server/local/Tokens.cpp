/*
 * A token is a header, the claims and a signature over both, joined by dots. Issue and Verify
 * share Sign and its secret. Verify never reads the header, so a token cannot choose its own
 * algorithm.
 */
#include "local/Tokens.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QUuid>

namespace server {

namespace {

constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray Encode(const QJsonObject& part)
{
    return QJsonDocument(part).toJson(QJsonDocument::Compact).toBase64(Base64Url);
}

} // namespace

// The secret is the 32 bytes of two random UUIDs. Each object built here draws its own, so one
// does not accept what another has issued.
Tokens::Tokens(std::chrono::seconds lifetime, std::function<qint64()> now)
    : _lifetime(lifetime)
    , _now(std::move(now))
    , _secret(QUuid::createUuid().toRfc4122() + QUuid::createUuid().toRfc4122())
{
}

QString Tokens::Issue(const User& user) const
{
    const QByteArray content = Encode({{"alg", "HS256"}, {"typ", "JWT"}}) + '.'
        + Encode({{"uid", user.id}, {"usn", user.name}, {"exp", _now() + _lifetime.count()}});
    return content + '.' + Sign(content);
}

std::optional<User> Tokens::Verify(const QString& token) const
{
    const QByteArrayList parts = token.toUtf8().split('.');
    // Signing both sides again keeps the time of the comparison from telling how much of a guess was right.
    if (parts.size() != 3 || Sign(parts[2]) != Sign(Sign(parts[0] + '.' + parts[1])))
        return std::nullopt;
    const QJsonDocument claims = QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], Base64Url));
    // A token issued at 1000 for 60 seconds expires at 1060: it passes at 1059 and fails at 1060.
    // Without a readable "exp" the time counts as 0, long past.
    if (claims["exp"].toInteger() <= _now())
        return std::nullopt;
    return User{claims["uid"].toString(), claims["usn"].toString()};
}

QByteArray Tokens::Sign(const QByteArray& content) const
{
    return QMessageAuthenticationCode::hash(content, _secret, QCryptographicHash::Sha256).toBase64(Base64Url);
}

} // namespace server
