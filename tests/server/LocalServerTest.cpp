#include "local/LocalServer.h"
#include "driver/OffScreen.h"
#include "server/WireClient.h"
#include "support/Matchers.h"
#include "support/Mutator.h"

#include <QRegularExpression>
#include <QTcpSocket>

using namespace std::chrono_literals;
using OffScreen::ServeUntil;

namespace {

class LocalServerTest : public testing::Test {
protected:
    LocalServerTest()
    {
        Start({.now = [this] { return now; }});
    }

    void Start(const server::Options& options)
    {
        ASSERT_TRUE(localServer.emplace(options).Listen());
        clients.clear();
    }

    WireClient& NewClient()
    {
        WireClient& client = clients.emplace_back(localServer->Port());
        client.LogIn(QString("test-device-%1").arg(clients.size()));
        return client;
    }

    static QByteArray Handshake(const QString& token)
    {
        return "GET /ws?token=" + token.toUtf8()
            + " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    }

    // A short text frame, masked with zeros.
    static QByteArray Frame(const QByteArray& text)
    {
        return "\x81" + QByteArray(1, char(0x80 | text.size())) + QByteArray(4, 0) + text;
    }

    void Dial(QTcpSocket& line, const QByteArray& bytes) const
    {
        line.connectToHost(QHostAddress::LocalHost, localServer->Port());
        line.write(bytes);
    }

    void OpenByHand(QTcpSocket& line, const QString& token) const
    {
        Dial(line, Handshake(token));
        ASSERT_TRUE(ServeUntil([&] { return line.bytesAvailable() > 0; }));
    }

    static bool Closes(const auto& line)
    {
        return ServeUntil([&] { return line.state() == QAbstractSocket::UnconnectedState; });
    }

    qint64 now = 1'800'000'000;
    std::optional<server::LocalServer> localServer;
    std::list<WireClient> clients;
};

} // namespace

TEST_F(LocalServerTest, RefusesWhatARealServerRefuses)
{
    WireClient& client = NewClient();
    const QString login = "/v2/account/authenticate/device?create=true";
    const QByteArray key = WireClient::Basic("defaultkey");
    const struct {
        QByteArray method;
        QString path;
        QByteArray authorization, body;
        int status, code;
    } cases[] = {
        {"POST", login, WireClient::Basic("wrong"), R"({"id":"device-host-0001"})", 401, 16},
        {"POST", login, key, R"({"id":"short"})", 400, 3},
        {"POST", "/v2/account/authenticate/device?create=false", key, R"({"id":"device-never-seen"})", 404, 5},
        {"POST", "/v2/account/session/refresh", key, ToText({{"token", client.token}}).toUtf8(), 401, 16},
        {"GET", "/v2/account", "Bearer nonsense", "", 401, 16},
        {"GET", "/v2/account", client.Bearer().chopped(2), "", 401, 16},
        {"PUT", "/v2/account", client.Bearer(), R"({"display_name":")" + QByteArray(256, 'x') + R"("})", 400, 3},
        {"POST", "/v2/rpc/createRoomWithPin", key, R"("")", 401, 16},
        {"POST", "/v2/rpc/getMatchIdByPin", client.Bearer(), R"({"pin":"K7M2QX"})", 400, 3},
        {"POST", "/v2/rpc/nothing", client.Bearer(), R"("")", 404, 5},
    };
    for (const auto& [method, path, authorization, body, status, code] : cases) {
        const WireClient::Reply reply = client.Http(method, path, authorization, body);
        EXPECT_EQ(reply.status, status) << path.toStdString() << body.toStdString();
        EXPECT_EQ(reply.body.at("code"), code) << path.toStdString() << body.toStdString();
    }
    EXPECT_EQ(client.Ask({{"match_join", {{"match_id", "00000000-0000-5000-8000-000000000000."}}}})["error"]["code"],
              4);
    EXPECT_EQ(client.Ask({{"match_join", {{"match_id", "nonsense"}}}})["error"]["code"], 3);
}

TEST_F(LocalServerTest, ATokenLastsAMinuteAndAnOpenSocketOutlivesIt)
{
    WireClient& client = NewClient();
    now += 59;
    EXPECT_EQ(client.Http("GET", "/v2/account", client.Bearer()).status, 200);
    now += 1;
    EXPECT_EQ(client.Http("GET", "/v2/account", client.Bearer()).status, 401);
    EXPECT_TRUE(client.Ask({{"ping", Json::object()}}).contains("pong"));

    WireClient late(localServer->Port());
    late.token = client.token;
    EXPECT_FALSE(late.Connect());
}

TEST_F(LocalServerTest, APinLeadsToItsRoomInEitherCaseUntilTheLastMemberGoes)
{
    WireClient& host = NewClient();
    EXPECT_TRUE(host.Call("createRoomWithPin", "").contains(QRegularExpression("^[A-HJKMNP-Z2-9]{6}$")));
    EXPECT_EQ(host.Call("getMatchIdByPin", R"({"pin":"K7M2QX"})"), "");

    EXPECT_FALSE(host.Create("K7M2QX").contains("presences"));
    EXPECT_EQ(host.Call("getMatchIdByPin", R"({"pin":"k7m2Qx"})"), "4f79ebe7-8f60-532f-9813-e1e5169f6cb7.");
    for (const char* malformed : {"", "K7M2QX", "[]", R"({"pin":7})", R"({"pin":"K7M2QXX"})"})
        EXPECT_EQ(host.Call("getMatchIdByPin", malformed), "") << malformed;

    host.Ask({{"match_leave", {{"match_id", host.matchId}}}});
    EXPECT_EQ(host.Call("getMatchIdByPin", R"({"pin":"K7M2QX"})"), "");
}

TEST_F(LocalServerTest, OneSocketIsInAFewMatchesAtMost)
{
    WireClient &host = NewClient(), &greedy = NewClient();
    host.Create("K7M2QX");
    for (int room = 0; room < 8; ++room)
        greedy.Create(QString::number(room));

    EXPECT_TRUE(greedy.Ask({{"match_create", {{"name", "one more"}}}}).contains("error"));
    EXPECT_TRUE(greedy.Ask({{"match_join", {{"match_id", host.matchId}}}}).contains("error"));
    greedy.Ask({{"match_leave", {{"match_id", greedy.matchId}}}});
    EXPECT_EQ(greedy.Join("K7M2QX")["presences"], Json::array({host.self}));
}

TEST_F(LocalServerTest, RelaysToTheOtherMembersOnly)
{
    WireClient &host = NewClient(), &guest = NewClient(), &outsider = NewClient();
    host.Create("K7M2QX");
    EXPECT_EQ(guest.Join("K7M2QX")["presences"], Json::array({host.self}));
    for (const Json& joiner : {host.self, guest.self})
        EXPECT_EQ(host.Take("match_presence_event")["match_presence_event"]["joins"], Json::array({joiner}));

    outsider.matchId = host.matchId;
    outsider.Say(12, "x");
    outsider.Flush();
    host.Say(12, R"({"paused":false})");
    host.Flush();

    Json heard = guest.Take("match_data")["match_data"];
    EXPECT_EQ(heard["op_code"], "12");
    EXPECT_EQ(heard["data"], "eyJwYXVzZWQiOmZhbHNlfQ==");
    EXPECT_EQ(heard["presence"], host.self);
    EXPECT_THAT(host.inbox, IsEmpty());
}

TEST_F(LocalServerTest, ClosesASocketForAFrameThatIsTooLargeOrNotJson)
{
    WireClient &host = NewClient(), &loud = NewClient(), &garbled = NewClient();
    host.Create("K7M2QX");
    loud.Join("K7M2QX");
    host.Flush();
    host.inbox.clear();

    loud.Say(1, QByteArray(3100, 'x'));
    garbled.socket.sendTextMessage("nonsense");

    EXPECT_TRUE(Closes(loud.socket) && Closes(garbled.socket));
    EXPECT_EQ(loud.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    EXPECT_EQ(host.Take("match_presence_event")["match_presence_event"]["leaves"], Json::array({loud.self}));
}

TEST_F(LocalServerTest, DropsPeersThatGoSilentAndKeepsThoseThatAnswerPings)
{
    Start({.pingInterval = 50ms, .silenceLimit = 2s});
    WireClient& host = NewClient();
    host.Create("K7M2QX");
    QTcpSocket dead, undecided;
    OpenByHand(dead, host.token);
    dead.write(Frame(R"({"match_create":{"name":"K7M2QX"}})"));
    Dial(undecided, "GET /v2/acc");

    EXPECT_TRUE(Closes(dead) && Closes(undecided));
    host.Flush();
    EXPECT_TRUE(host.inbox.back()["match_presence_event"].contains("leaves"));
}

TEST_F(LocalServerTest, SurvivesMutatedRequestsAndFrames)
{
    WireClient& host = NewClient();
    host.Create("K7M2QX");
    const QByteArray id = host.matchId.toUtf8();
    const QByteArray call = "POST /v2/rpc/getMatchIdByPin HTTP/1.1\r\nAuthorization: " + host.Bearer() + "\r\n";
    const QByteArrayList requests{
        Handshake(host.token),
        call + "Content-Length: 22\r\n\r\n" + R"("{\"pin\":\"K7M2QX\"}")",
        "POST /v2/account/authenticate/device?create=true HTTP/1.1\r\nAuthorization: " + WireClient::Basic("defaultkey")
            + "\r\nContent-Length: 25\r\n\r\n" + R"({"id":"device-host-0001"})",
        "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
    };
    const QByteArrayList messages{
        R"({"cid":"1","match_create":{"name":"K7M2QX"}})",
        R"({"match_join":{"match_id":")" + id + R"("}})",
        R"({"match_leave":{"match_id":")" + id + R"("}})",
        R"({"match_data_send":{"match_id":")" + id + R"(","op_code":"1","data":"eA=="}})",
        R"({"cid":"1","rpc":{"id":"getMatchIdByPin","payload":"{}"}})",
    };
    // Each ends with a round trip, by which time the server has read it.
    const auto attack = [&](QTcpSocket& line) {
        ASSERT_TRUE(
            ServeUntil([&] { return line.bytesToWrite() == 0 || line.state() == QAbstractSocket::UnconnectedState; }));
        host.Flush();
        host.inbox.clear();
    };

    Mutator mutator(5);
    for (int round = 0; round < 600; ++round) {
        QTcpSocket http, realtime;
        Dial(http, mutator.Bytes(requests[round % requests.size()]));
        attack(http);

        OpenByHand(realtime, host.token);
        const QByteArray message = messages[round % messages.size()];
        realtime.write(Frame(messages[1])
                       + (round % 3 ? Frame(mutator.Bytes(message).left(125)) : mutator.Bytes(Frame(message))));
        attack(realtime);
    }
    for (const QByteArray& request :
         {call + "Content-Length: -1\r\n\r\nxx", call + "Content-Length: 9000000000\r\n\r\n" + QByteArray(1 << 20, 'x'),
          call + "Transfer-Encoding: chunked\r\n\r\n-5\r\nxxxxxxxx\r\n", "GET /" + QByteArray(1 << 20, 'x')}) {
        QTcpSocket http;
        Dial(http, request);
        attack(http);
    }

    EXPECT_EQ(NewClient().Join("K7M2QX")["match_id"].get<QString>(), host.matchId);
}
