// The accounts, and the tokens that stand for them. A call that is turned down raises a Refusal.
#pragma once

#include "local/Options.h"
#include "local/Tokens.h"

#include <QHash>
#include <QJsonObject>

namespace server {

class Accounts {
public:
    enum class IdKind { Device, Custom };

    explicit Accounts(const Options& options);

    // These two answer with a session.
    QJsonObject Authenticate(IdKind kind, const QString& id, bool create);
    QJsonObject Refresh(const QString& refreshToken) const;

    User Authorize(const QString& token) const;
    QJsonObject Describe(const User& user) const;
    void Update(const User& user, const QJsonObject& changes);

private:
    struct Account {
        IdKind kind = IdKind::Device;
        QString loginId;
        QString displayName;
    };

    QJsonObject NewSession(const User& user) const;

    Tokens _tokens;
    Tokens _refreshTokens;
    QHash<QString, Account> _byUserId;
};

} // namespace server
