/*
 * Turns each client call into an HTTP request and its JSON reply into a record. Calls made for a
 * session go through SendWithSession, which renews the tokens when they run out or are refused;
 * authentication and refresh go through SendWithKey; both end in Send. Read and ExpectSuccess then
 * turn a failed or unreadable reply into an Error. Authenticate has to come first on a client,
 * because Renew repeats the request it stored once the refresh token is refused too.
 */
#include "multiplayer/nakama/NakamaClient.h"

namespace nakama {

namespace {

constexpr int Unauthorized = 401;
constexpr double CallTimeout = 15;

void ExpectSuccess(const HttpResponse& reply)
{
    if (reply.status == Unauthorized)
        throw Error("The game server refused the credentials. Check the server key in NakamaSettings.");
    if (!reply.Succeeded())
        throw Error("The game server call failed: " + reply.error);
}

template <class T>
T Read(const HttpResponse& reply)
{
    ExpectSuccess(reply);
    try {
        // A Session needs the whole reply, since its expiry is worked out from the Date header as
        // well as the body.
        if constexpr (std::is_same_v<T, Session>)
            return Session::From(reply);
        else
            return ParseJson(reply.body).get<T>();
    } catch (const std::exception&) {
        // The parser's own text quotes the reply, which may hold a token.
        throw Error("The game server's reply is unreadable.");
    }
}

} // namespace

Task<Account> Client::GetAccount(Session& session)
{
    const Call call{"GET", "/v2/account", {}};
    co_return Read<Account>(co_await SendWithSession(session, call));
}

Task<> Client::UpdateDisplayName(Session& session, QString displayName)
{
    const Call call{"PUT", "/v2/account", ToText({{"display_name", displayName}})};
    ExpectSuccess(co_await SendWithSession(session, call));
}

Task<RpcReply> Client::Rpc(Session& session, QString id, QString payload)
{
    // Encoding keeps the id within one path segment: a/b goes out as a%2Fb.
    const Call call{"POST", "/v2/rpc/" + QUrl::toPercentEncoding(id), ToText(payload)};
    co_return Read<RpcReply>(co_await SendWithSession(session, call));
}

QUrl Client::Url(const QString& scheme, const QString& path) const
{
    // The path is parsed rather than set with setPath, so that the ?create=true from Authenticate
    // stays a query.
    QUrl url(path);
    url.setScheme(scheme);
    url.setHost(_settings.Host);
    url.setPort(_settings.Port);
    return url;
}

// Not a coroutine: the request is built before this returns, so the call reference is not needed
// while the reply is pending.
Task<HttpResponse> Client::Send(const Call& call, const QByteArray& authorization) const
{
    return HttpClient::Instance()->Send({
        .url = Url(_settings.Scheme, call.path).toString(QUrl::FullyEncoded),
        .method = call.method,
        .headers = {{"Authorization", authorization}, {"Content-Type", "application/json"}},
        .body = call.body.toUtf8(),
        .timeout = CallTimeout,
        .sameOriginOnly = true,
    });
}

Task<HttpResponse> Client::SendWithKey(const Call& call) const
{
    // Basic credentials are a name and a password joined by a colon; the key is the name and the
    // password is empty. A key of abc gives "abc:", encoded as YWJjOg==.
    return Send(call, "Basic " + (_settings.ServerKey + ':').toUtf8().toBase64());
}

// Sends the call at most twice. The second reply is returned whatever its status, so a repeated
// 401 reaches ExpectSuccess instead of looping. The session is a reference because Renew writes
// the new tokens into the caller's copy.
Task<HttpResponse> Client::SendWithSession(Session& session, Call call)
{
    // A session with no known expiry is not about to expire, so it is tried first and renewed only
    // after a 401.
    if (!session.IsAboutToExpire()) {
        const HttpResponse reply = co_await Send(call, "Bearer " + session.AuthToken.toUtf8());
        // Our clock stands still while the phone sleeps, so the server has the last word on whether a token is good.
        if (reply.status != Unauthorized)
            co_return reply;
    }
    co_await Renew(session);
    co_return co_await Send(call, "Bearer " + session.AuthToken.toUtf8());
}

Task<Session> Client::Authenticate(QString kind, QString id)
{
    // Stored before sending, and kept afterwards, so that Renew can log in again without asking
    // the caller for the id.
    _authentication = {"POST", "/v2/account/authenticate/" + kind + "?create=true", ToText({{"id", id}})};
    co_return Read<Session>(co_await SendWithKey(_authentication));
}

Task<> Client::Renew(Session& session)
{
    const Call refresh{"POST", "/v2/account/session/refresh", ToText({{"token", session.RefreshToken}})};
    HttpResponse reply = co_await SendWithKey(refresh);
    // An evening of play outlasts the refresh token too.
    if (reply.status == Unauthorized)
        reply = co_await SendWithKey(_authentication);
    // Assigned only after Read succeeds: a failed renewal throws and leaves the old tokens in
    // place.
    session = Read<Session>(reply);
}

} // namespace nakama
