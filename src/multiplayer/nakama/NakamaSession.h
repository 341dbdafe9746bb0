// The tokens of one login.
#pragma once

#include "engine/net/HttpClient.h"

namespace nakama {

struct Session {
    // Reads the reply to an authentication or a refresh.
    static Session From(const HttpResponse& reply);

    bool IsAboutToExpire() const;

    QString AuthToken;
    QString RefreshToken;
    // On the engine's clock; none when the server did not say what time it was.
    std::optional<double> ExpiresAt;
};

} // namespace nakama
