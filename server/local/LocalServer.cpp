/*
 * Serves a JSON API and WebSockets on one port. Each request enters through handleRequest, which
 * either lets Qt upgrade the connection or has Answer route it to the accounts or the relay. A
 * Refusal thrown on the way becomes the error reply. Upgraded sockets come back through
 * AcceptSockets, which passes them to the relay with their user.
 */
#include "local/LocalServer.h"

#include "local/Refusal.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QUrlQuery>

namespace server {

namespace {

using Method = QHttpServerRequest::Method;

constexpr QLatin1StringView ProcedurePath("/v2/rpc/");

QJsonObject BodyOf(const QHttpServerRequest& request)
{
    const QJsonDocument body = QJsonDocument::fromJson(request.body());
    if (!body.isObject())
        throw Refusal::InvalidArgument("The body is not a JSON object.");
    return body.object();
}

QByteArray Credentials(const QHttpServerRequest& request, const QByteArray& scheme)
{
    // A missing header or another scheme gives empty credentials, left for the caller's check to
    // turn down. "Bearer abc" gives "abc".
    const QByteArray header = request.value("Authorization");
    return header.startsWith(scheme + ' ') ? header.mid(scheme.size() + 1) : QByteArray();
}

bool AsksForWebSocket(const QHttpServerRequest& request)
{
    // Connection can hold a list, such as "keep-alive, Upgrade", hence the search within it.
    return request.value("Upgrade").toLower() == "websocket"
        && request.value("Connection").toLower().contains("upgrade");
}

QByteArray HttpDate(qint64 seconds)
{
    // HTTP dates need English day and month names, so the C locale is used whatever the system's
    // language.
    return QLocale::c()
        .toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC), "ddd, dd MMM yyyy HH:mm:ss 'GMT'")
        .toLatin1();
}

QString TokenIn(const QUrl& url)
{
    return QUrlQuery(url).queryItemValue("token");
}

} // namespace

LocalServer::LocalServer(const Options& options)
    : _options(options)
    , _accounts(options)
    , _relay(options)
    , _doorway(options.silenceLimit)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] { AcceptSockets(); });
}

bool LocalServer::Listen(const QHostAddress& address, quint16 port)
{
    if (!_doorway.listen(address, port))
        return false;
    // The socket must already be listening when it is bound; after a failed listen nothing is
    // bound.
    bind(&_doorway);
    return true;
}

// Qt turns a request for a WebSocket into one when this returns true.
bool LocalServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* connection)
{
    QJsonObject body;
    int status = 200;
    try {
        if (request.url().path() == "/ws") {
            // Called only for its refusal, while a plain HTTP error can still be sent. The user is
            // looked up again in AcceptSockets, since the upgrade carries only the URL along.
            _accounts.Authorize(TokenIn(request.url()));
            if (!AsksForWebSocket(request))
                throw Refusal::InvalidArgument("This path takes a WebSocket.");
            // Without this the watch would abort the realtime socket once the patience ran out.
            Doorway::Release(*connection);
            return true;
        }
        body = Answer(request);
    } catch (const Refusal& refusal) {
        body = {{"code", refusal.code}, {"message", refusal.message}};
        status = refusal.status;
    }
    makeResponder(request, connection)
        .write(QJsonDocument(body).toJson(QJsonDocument::Compact),
               {{"Content-Type", "application/json"}, {"Date", HttpDate(_options.now())}, {"Connection", "close"}},
               QHttpServerResponder::StatusCode(status));
    // Each connection serves one request, as the Connection header announces. Qt still sends what
    // is waiting to be written before it closes.
    connection->disconnectFromHost();
    return false;
}

QJsonObject LocalServer::Answer(const QHttpServerRequest& request)
{
    const QString path = request.url().path();
    // Method and path must both match exactly, so a known path with the wrong method ends as "Not
    // Found".
    const auto is = [&](Method method, const char* route) { return request.method() == method && path == route; };
    const auto authenticate = [&](Accounts::IdKind kind) {
        CheckKey(request);
        // An account is created unless the query says exactly "false"; leaving the parameter out
        // counts as yes.
        const bool create = request.query().queryItemValue("create") != "false";
        return _accounts.Authenticate(kind, BodyOf(request).value("id").toString(), create);
    };

    if (is(Method::Post, "/v2/account/authenticate/device"))
        return authenticate(Accounts::IdKind::Device);
    if (is(Method::Post, "/v2/account/authenticate/custom"))
        return authenticate(Accounts::IdKind::Custom);
    if (is(Method::Post, "/v2/account/session/refresh")) {
        CheckKey(request);
        return _accounts.Refresh(BodyOf(request).value("token").toString());
    }
    if (is(Method::Get, "/v2/account"))
        return _accounts.Describe(Caller(request));
    if (is(Method::Put, "/v2/account")) {
        const User caller = Caller(request);
        _accounts.Update(caller, BodyOf(request));
        return {};
    }
    if (request.method() == Method::Post && path.startsWith(ProcedurePath)) {
        // The user is not needed here; the call is made so that an invalid token is refused before
        // the procedure runs.
        Caller(request);
        return CallProcedure(path.mid(ProcedurePath.size()), request.body());
    }
    throw Refusal::NotFound("Not Found");
}

QJsonObject LocalServer::CallProcedure(const QString& procedure, const QByteArray& body) const
{
    // The payload comes wrapped in a JSON string, which Qt reads only inside an array.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + body + ']').array();
    // An empty body is allowed and becomes an empty payload. The size check refuses a body such as
    // "a","b", which the added brackets would otherwise make a valid array.
    if (!body.isEmpty() && (wrapped.size() != 1 || !wrapped[0].isString()))
        throw Refusal::InvalidArgument("The payload is not a JSON string.");
    // No value means that the relay does not know the procedure; an empty reply is still a reply.
    if (const std::optional<QString> reply = _relay.Call(procedure, wrapped.at(0).toString()))
        return {{"payload", *reply}};
    throw Refusal::NotFound("RPC function not found");
}

void LocalServer::CheckKey(const QHttpServerRequest& request) const
{
    // Basic credentials are name:password in Base64. The key is the name and the password is
    // empty, so key "abc" must decode to "abc:".
    if (QByteArray::fromBase64(Credentials(request, "Basic")) != _options.key.toUtf8() + ':')
        throw Refusal::Unauthenticated("Server key invalid");
}

User LocalServer::Caller(const QHttpServerRequest& request) const
{
    return _accounts.Authorize(Credentials(request, "Bearer"));
}

void LocalServer::AcceptSockets()
{
    // Takes all sockets that are waiting, until a null one shows that the queue is empty.
    while (std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection()) {
        try {
            const User user = _accounts.Authorize(TokenIn(socket->requestUrl()));
            _relay.Accept(std::move(socket), user);
        } catch (const Refusal&) {
            // The token expired during the handshake.
            socket.release()->deleteLater();
        }
    }
}

} // namespace server
