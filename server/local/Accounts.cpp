/*
 * Derives a user from a login, remembers the account in memory and issues the tokens that later
 * calls present. Authenticate creates the account on first login and, like Refresh, returns a new
 * pair of tokens. Authorize turns a token back into a user, without consulting the stored
 * accounts, and that user is what Describe and Update expect.
 */
#include "local/Accounts.h"

#include "local/Refusal.h"

#include <QJsonArray>
#include <QUuid>

namespace server {

namespace {

constexpr int LongestId = 128;
constexpr int LongestDisplayName = 255;
constexpr int UserNameLength = 10;

// The same login is the same user, also after a restart.
User UserOf(const QString& login)
{
    // A version 5 UUID is a hash of its input, so no lookup is needed to get the same id again.
    // The user name is the last ten of its hex digits.
    const QUuid id = QUuid::createUuidV5(QUuid(), login);
    return {id.toString(QUuid::WithoutBraces), id.toString(QUuid::Id128).right(UserNameLength)};
}

} // namespace

Accounts::Accounts(const Options& options)
    : _tokens(options.tokenLifetime, options.now)
    , _refreshTokens(options.refreshTokenLifetime, options.now)
{
}

QJsonObject Accounts::Authenticate(IdKind kind, const QString& id, bool create)
{
    const QString kindName = kind == IdKind::Device ? "Device" : "Custom";
    const int shortestId = kind == IdKind::Device ? 10 : 6;
    // The limits count UTF-8 bytes, not characters, so an "é" counts as two.
    if (const qsizetype length = id.toUtf8().size(); length < shortestId || length > LongestId)
        throw Refusal::InvalidArgument(
            QString("%1 ID invalid, must be %2-%3 bytes.").arg(kindName).arg(shortestId).arg(LongestId));

    // The kind is part of the hashed text, so a device and a custom login with the same id are
    // different users.
    const User user = UserOf(kindName + id);
    QJsonObject session = NewSession(user);
    if (!_byUserId.contains(user.id)) {
        if (!create)
            throw Refusal::NotFound("User account not found.");
        _byUserId.insert(user.id, {kind, id, {}});
        session["created"] = true;
    }
    return session;
}

QJsonObject Accounts::Refresh(const QString& refreshToken) const
{
    if (const std::optional<User> user = _refreshTokens.Verify(refreshToken))
        return NewSession(*user);
    throw Refusal::Unauthenticated("Refresh token invalid or expired.");
}

User Accounts::Authorize(const QString& token) const
{
    if (const std::optional<User> user = _tokens.Verify(token))
        return *user;
    throw Refusal::Unauthenticated("Auth token invalid");
}

QJsonObject Accounts::Describe(const User& user) const
{
    const Account account = _byUserId.value(user.id);
    QJsonObject profile{{"id", user.id}, {"username", user.name}, {"lang_tag", "en"}, {"metadata", "{}"}};
    if (!account.displayName.isEmpty())
        profile["display_name"] = account.displayName;

    QJsonObject description{{"user", profile}, {"wallet", "{}"}};
    if (account.kind == IdKind::Device)
        description["devices"] = QJsonArray{QJsonObject{{"id", account.loginId}}};
    else
        description["custom_id"] = account.loginId;
    return description;
}

void Accounts::Update(const User& user, const QJsonObject& changes)
{
    QString& displayName = _byUserId[user.id].displayName;
    // A missing or non-string display_name falls back to the current name and changes nothing. An
    // empty string clears it, and Describe then leaves the field out.
    const QString wanted = changes["display_name"].toString(displayName);
    if (wanted.toUtf8().size() > LongestDisplayName)
        throw Refusal::InvalidArgument(
            QString("Display name invalid, must be at most %1 bytes.").arg(LongestDisplayName));
    displayName = wanted;
}

QJsonObject Accounts::NewSession(const User& user) const
{
    // The two tokens come from separate issuers, each with its own lifetime, and are not
    // interchangeable in Refresh and Authorize.
    return {{"token", _tokens.Issue(user)}, {"refresh_token", _refreshTokens.Issue(user)}};
}

} // namespace server
