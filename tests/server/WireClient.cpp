#include "server/WireClient.h"

#include "driver/OffScreen.h"

#include <QNetworkReply>

namespace {

void Await(const std::function<bool()>& condition, const std::string& what)
{
    if (!OffScreen::ServeUntil(condition))
        throw std::runtime_error("The server never sent " + what);
}

} // namespace

WireClient::WireClient(quint16 port)
    : _port(port)
{
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { inbox.push_back(ParseJson(text)); });
}

WireClient::Reply WireClient::Http(const QByteArray& method, const QString& path, const QByteArray& authorization,
                                   const QByteArray& body)
{
    QNetworkRequest request(QString("http://127.0.0.1:%1").arg(_port) + path);
    request.setRawHeader("Authorization", authorization);
    request.setRawHeader("Content-Type", "application/json");
    const std::unique_ptr<QNetworkReply> reply(_network.sendCustomRequest(request, method, body));
    Await([&] { return reply->isFinished(); }, "a reply");
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            Json::parse(reply->readAll().toStdString(), nullptr, false)};
}

void WireClient::LogIn(const QString& deviceId)
{
    _deviceId = deviceId;
    Authenticate();
    if (!Connect())
        throw std::runtime_error("The server refused the socket");
}

void WireClient::Authenticate()
{
    const QByteArray body = ToText({{"id", _deviceId}}).toUtf8();
    token = Http("POST", "/v2/account/authenticate/device?create=true", Basic("defaultkey"), body)
                .body.at("token")
                .get<QString>();
    _sessionAge.start();
}

bool WireClient::Connect()
{
    socket.open(QString("ws://127.0.0.1:%1/ws?lang=en&status=false&token=").arg(_port) + token);
    const auto is = [this](QAbstractSocket::SocketState state) { return socket.state() == state; };
    Await([&] { return is(QAbstractSocket::ConnectedState) || is(QAbstractSocket::UnconnectedState); }, "a handshake");
    return is(QAbstractSocket::ConnectedState);
}

QString WireClient::Call(const QString& procedure, const QString& payload)
{
    // The server's sessions last a minute of real time, which a slow run of a long test outlives.
    constexpr qint64 SessionRenewalMs = 45'000;
    if (_sessionAge.isValid() && _sessionAge.elapsed() > SessionRenewalMs)
        Authenticate();
    return Http("POST", "/v2/rpc/" + procedure, Bearer(), ToText(payload).toUtf8()).body.at("payload");
}

Json WireClient::Take(const char* member)
{
    const auto find = [&] { return std::ranges::find_if(inbox, [&](const Json& m) { return m.contains(member); }); };
    Await([&] { return find() != inbox.end(); }, member);
    const Json message = *find();
    inbox.erase(find());
    return message;
}

Json WireClient::Ask(Json request)
{
    request["cid"] = "1";
    socket.sendTextMessage(ToText(request));
    return Take("cid");
}

Json WireClient::Join(const QString& pin)
{
    return Enter({{"match_join", {{"match_id", Call("getMatchIdByPin", ToText({{"pin", pin}}))}}}});
}

void WireClient::Say(int opCode, const QByteArray& data)
{
    const Json message = {
        {"match_id", matchId}, {"op_code", std::to_string(opCode)}, {"data", QString(data.toBase64())}};
    socket.sendTextMessage(ToText({{"match_data_send", message}}));
}

Json WireClient::Enter(Json request)
{
    const Json match = Ask(std::move(request)).at("match");
    matchId = match.at("match_id").get<QString>();
    self = match.at("self");
    return match;
}
