/*
 * Runs the session and the relay against the local server: logging in and out, failing, renewing a
 * token and coming back after a restart. The fixture starts the server and loads the managers
 * before a test begins, then turns the relay's events into short strings such as "LoginSuccess".
 * The phone's clock and serverTime move separately, so a test chooses which of the two is ahead.
 * Several tests also search the recorded log for secrets.
 */
#include "multiplayer/ServerTest.h"
#include "support/TestHttpServer.h"

#include <QTcpServer>

using State = RelayMultiplayerManager::State;

namespace {

class SessionTest : public ServerTest { };

Task<> CallWithoutSession(bool& gaveNone)
{
    // The answer goes into the caller's variable, which must outlive the task. The test reads it
    // straight after StartTask, so without a session the call has to end without waiting for the
    // network.
    gaveNone = !(co_await NakamaManager::Instance()->SendRPC("createRoomWithPin", QString()));
}

} // namespace

TEST_F(SessionTest, LogsInOnRequestAndOutAgain)
{
    bool gaveNone = false;
    session->StartTask(CallWithoutSession(gaveNone));
    EXPECT_TRUE(gaveNone);
    EXPECT_FALSE(session->IsLoggedIn() || session->User() || session->Wallet());

    ASSERT_EQ(LogIn(), "LoginSuccess");
    EXPECT_TRUE(session->IsLoggedIn());
    EXPECT_EQ(session->GetWallet<Json>(), Json::object());
    EXPECT_THAT(recorded->log, Each(Not(HasText(session->Session()->AuthToken))));

    session->LogOut();
    // LogOut does not take effect at once, so the test keeps serving until the session is gone.
    EXPECT_TRUE(ServeUntil([&] { return !session->IsLoggedIn(); }));
}

TEST_F(SessionTest, ACustomIdIsOneAccountThatKeepsItsDisplayName)
{
    // This login goes to the session and not through relay->Login(), so the relay is initialized
    // by hand first.
    relay->Initialize();
    const auto logIn = [&] { return Outcome([&] { session->LoginWithCustomId("custom-0001"); }); };
    ASSERT_EQ(logIn(), "LoginSuccess");
    EXPECT_EQ(session->DisplayName(), std::nullopt);

    session->UpdateDisplayName("Zoë");
    // The update is not awaited. A second client polls the account with the same token until the
    // server has the name; otherwise the next login could overtake it.
    WireClient& observer = members.emplace_back(localServer->Port());
    observer.token = session->Session()->AuthToken;
    ASSERT_TRUE(RunUntil(
        [&] { return observer.Http("GET", "/v2/account", observer.Bearer()).body["user"].contains("display_name"); }));

    ASSERT_EQ(logIn(), "LoginSuccess");
    EXPECT_EQ(session->DisplayName(), "Zoë");
}

TEST_F(SessionTest, FailedLoginsAreCountedAndNeverQuoteTheKey)
{
    Aim({{"serverKey", "top-secret"}});
    EXPECT_EQ(LogIn(), "LoginFailed");
    // The first failure is a refused key, the second a server that is no longer there.
    localServer.reset();
    EXPECT_EQ(LogIn(), "LoginFailed");

    EXPECT_EQ(relay->CurrentState(), State::Initialized);
    EXPECT_THAT(recorded->log, Contains("MultiplayerManager: OnLoginFail 10"));
    EXPECT_THAT(recorded->log, Contains("MultiplayerManager: OnLoginFail 15"));
    EXPECT_THAT(recorded->log + recorded->qtWarnings, Each(Not(HasText("top-secret"))));
}

TEST_F(SessionTest, SpeaksHttpsAndWssAndLogsNoTokenWhenTheServerMisbehaves)
{
    TestHttpServer broken(TestHttpServer::Scheme::Https);
    Aim({{"scheme", "https"}, {"port", QUrl(broken.Url()).port()}});
    // The first reply is cut-off JSON, so that login ends after one request. The second can be
    // read, so the client goes on to open the socket: three requests in all, with the socket's at
    // index 2.
    for (const char* reply : {R"({"token":"s3cret)", R"({"token":"s3cret"})"}) {
        broken.Serve("/v2/account/authenticate/device", reply);
        EXPECT_EQ(LogIn(), "LoginFailed");
    }

    ASSERT_THAT(broken.requests, SizeIs(3));
    EXPECT_EQ(broken.requests[1].query, "create=true");
    EXPECT_EQ(broken.requests[1].Header("Authorization"), WireClient::Basic("defaultkey"));
    EXPECT_EQ(broken.requests[2].path + '?' + broken.requests[2].query, "/ws?lang=en&status=false&token=s3cret");
    EXPECT_THAT(recorded->log + recorded->qtWarnings, Each(Not(HasText("s3cret"))));
}

TEST_F(SessionTest, ASocketThatNeverOpensGivesUpAtItsTimeOut)
{
    // It listens but never answers the WebSocket handshake, so only the time-out of 30 can end the
    // attempt: nothing at 29 seconds, the error by 31.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    nakama::Socket socket(QString("ws://127.0.0.1:%1/ws").arg(silent.serverPort()), nullptr);
    session->StartTask(socket.Connect({}, false, 30, "en"));

    Step(29);
    EXPECT_THAT(recorded->errors, IsEmpty());
    Step(2);
    EXPECT_THAT(recorded->errors, ElementsAre(HasText("did not answer in time")));
}

TEST_F(SessionTest, RenewsTheTokenWhicheverClockHasMoved)
{
    ASSERT_EQ(LogIn(), "LoginSuccess");
    const struct {
        const char* what;
        int phoneSeconds, serverSeconds;
        bool isRenewed;
    } cases[] = {
        {"a fresh token, whatever the phone's date", 5, 5, false},
        {"about to expire", 50, 50, true},
        {"expired while the phone slept", 0, 61, true},
        {"the refresh token expired too", 0, 7200, true},
    };
    // The cases build on each other: the first leaves the token 5 seconds old, so the second
    // brings it to 55 by both clocks. The last two move the server's clock alone.
    for (const auto& [what, phoneSeconds, serverSeconds, isRenewed] : cases) {
        const QString token = session->Session()->AuthToken;
        Step(phoneSeconds);
        serverTime += serverSeconds;
        EXPECT_EQ(Create(), "MatchCreated") << what;
        EXPECT_EQ(session->Session()->AuthToken != token, isRenewed) << what;
    }
}

TEST_F(SessionTest, LogsInAgainAfterTheServerRestartsAndStillTicksOnce)
{
    ASSERT_EQ(LogIn(), "LoginSuccess");
    ASSERT_EQ(Create(), "MatchCreated");

    // The new server takes over the old port, so the phone's settings still fit, but it knows
    // nothing of the old match.
    StartServer(localServer->Port());
    ASSERT_TRUE(ServeUntil([&] { return relay->CurrentState() == State::Initialized; }));
    EXPECT_FALSE(relay->IsOnMatch());
    ASSERT_EQ(LogIn(), "LoginSuccess");
    EXPECT_EQ(Create(), "MatchCreated");

    int ticks = 0;
    const QObject listener;
    QObject::connect(relay, &RelayMultiplayerManager::onLocalTick, &listener, [&] { ++ticks; });
    Advance(2.1);
    // Ticks come every 0.2 seconds, so 2.1 seconds hold ten, with a margin before the eleventh. A
    // handler left over from the first login would double them.
    EXPECT_EQ(ticks, 10);
}
