/*
 * Builds requests to the back end, sends them and keeps the guest's session between runs.
 * Preparing a request joins the base URL and the endpoint and adds the saved session as a cookie.
 * Exchange then sends it, keeps a usable session id from a successful reply, and passes the parsed
 * body to the caller's reader or an error to its error callback.
 */
#include "services/backend/APIManager.h"

#include "engine/Log.h"
#include "foundation/settings/ToolsManager.h"
#include "services/backend/SavedRecord.h"

static void from_json(const Json& json, GuestSession& session)
{
    ReadMember(json, "sessionId", session.sessionId);
}

static void to_json(Json& json, const GuestSession& session)
{
    json = {{"sessionId", session.sessionId}};
}

namespace {

constexpr auto SessionFile = "GuestSession";
constexpr QLatin1StringView CookiePrefix("sessionid=");

// A control character would let the id write headers of its own.
bool IsUsable(const QString& sessionId)
{
    return !sessionId.isEmpty()
        && std::ranges::none_of(sessionId, [](QChar letter) { return letter.category() == QChar::Other_Control; });
}

} // namespace

std::optional<QString> APIManager::ParseSessionIdFromCookie(const QString& cookieString)
{
    // "sessionid=abc; Path=/" gives "abc". Without a semicolon, everything after the prefix is the
    // id.
    const qsizetype at = cookieString.indexOf(CookiePrefix);
    if (at < 0)
        return std::nullopt;
    return cookieString.mid(at + CookiePrefix.size()).section(';', 0, 0);
}

HttpRequest APIManager::Prepare(const QString& endpoint)
{
    HttpRequest request{.url = ToolsManager::Settings()->BaseURL() + endpoint};
    // Neither a redirect nor the cookie cache may take the session to another server.
    request.sameOriginOnly = true;
    request.usesCookieCache = false;
    AppendSessionHeader(request);
    return request;
}

HttpRequest APIManager::PrepareGet(const QString& endpoint)
{
    HttpRequest request = Prepare(endpoint);
    Log::Info("APIManager: GetRequest: " + request.url);
    return request;
}

HttpRequest APIManager::PreparePost(const QString& endpoint, const Json& postData)
{
    HttpRequest request = Prepare(endpoint);
    request.method = "POST";
    request.body = ToText(postData).toUtf8();
    request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

// The request is taken by value because the coroutine suspends at Send and still needs its URL for
// the error report.
Task<> APIManager::Exchange(HttpRequest request, Callback<Json> readReply, Callback<APIRequestError> onError)
{
    const HttpResponse response = co_await HttpClient::Instance()->Send(request);

    QString error = response.error;
    if (response.Succeeded()) {
        // The session is kept before the body is read, so a reply that cannot be parsed still
        // renews it. A missing cookie becomes an empty text, which IsUsable refuses, so the
        // dereference only happens with a value.
        if (const std::optional<QString> sessionId = GetSessionIdFromResponse(response);
            IsUsable(sessionId.value_or("")))
            SetSessionID(*sessionId);
        try {
            readReply(ParseJson(response.body));
            co_return;
        } catch (const std::exception& failure) {
            error = QString("Failed to deserialize response: ") + failure.what();
        }
    }
    if (onError)
        onError({response.status, error, response.Text(), request.url});
}

void APIManager::LoadSession()
{
    // Replaces the copy in memory with the one on file before every request.
    _guestSession = LoadIfReadable<GuestSession>(SessionFile);
    if (_guestSession && IsUsable(_guestSession->sessionId))
        return;
    _guestSession.reset();
    HttpClient::Instance()->ClearCookies();
}

void APIManager::AppendSessionHeader(HttpRequest& request)
{
    LoadSession();
    if (_guestSession)
        request.headers.emplace_back("Cookie", (CookiePrefix + _guestSession->sessionId).toUtf8());
}

std::optional<QString> APIManager::GetSessionIdFromResponse(const HttpResponse& response)
{
    for (const QByteArray& cookie : response.HeaderValues("Set-Cookie")) {
        if (std::optional<QString> sessionId = ParseSessionIdFromCookie(cookie))
            return sessionId;
    }
    return std::nullopt;
}

void APIManager::SetSessionID(const QString& sessionId)
{
    // Saving at once is necessary: the next request reloads the session from the file, and an id
    // held only in memory would be lost there.
    _guestSession = GuestSession{sessionId};
    SaveSession();
}

void APIManager::SaveSession() const
{
    SaveLoadManager::Save(_guestSession, SessionFile);
}
