#include "multiplayer/nakama/NakamaSession.h"

#include "engine/Json.h"
#include "engine/time/Clock.h"

#include <QLocale>

namespace nakama {

namespace {

constexpr double RenewalMargin = 10;

// The token names its end by the server's clock, and the phone's may be hours off. So it is compared with the date
// that the server put on the reply, never with ours.
std::optional<double> SecondsLeft(const QString& token, const HttpResponse& reply)
{
    QDateTime sent = QLocale::c().toDateTime(reply.HeaderValues("Date").value(0).mid(5), "dd MMM yyyy HH:mm:ss 'GMT'");
    if (!sent.isValid())
        return std::nullopt;
    sent.setTimeSpec(Qt::UTC);
    const QByteArray claims =
        QByteArray::fromBase64(token.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
    return ParseJson(claims).at("exp").get<double>() - static_cast<double>(sent.toSecsSinceEpoch());
}

} // namespace

Session Session::From(const HttpResponse& reply)
{
    const Json body = ParseJson(reply.body);
    Session session;
    body.at("token").get_to(session.AuthToken);
    ReadMember(body, "refresh_token", session.RefreshToken);
    if (const std::optional<double> secondsLeft = SecondsLeft(session.AuthToken, reply))
        session.ExpiresAt = Clock::Instance()->Time() + *secondsLeft;
    return session;
}

bool Session::IsAboutToExpire() const
{
    return ExpiresAt && Clock::Instance()->Time() > *ExpiresAt - RenewalMargin;
}

} // namespace nakama
