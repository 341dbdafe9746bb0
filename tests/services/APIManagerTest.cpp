#include "services/backend/APIManager.h"

#include "engine/storage/Files.h"
#include "support/SceneTest.h"
#include "support/TestHttpServer.h"

namespace {

class APIManagerTest : public SceneTest {
protected:
    APIManagerTest()
    {
        assets.Patch("ToolsSettings.json", {{"ProductionBaseURL", server.Url("/api/")}});
        Load("APIManager {}");
    }

    // Asks for a number, and gives the error if there is one.
    std::optional<APIManager::APIRequestError> Get(const APIManager::Callback<int>& onSuccess = [](int) {})
    {
        bool ended = false;
        std::optional<APIManager::APIRequestError> error;
        APIManager* api = APIManager::Instance();
        api->StartTask(api->GetRequestWithDetails<int>(
            "number/",
            [&](int number) {
                onSuccess(number);
                ended = true;
            },
            [&](const auto& failure) {
                error = failure;
                ended = true;
            }));
        EXPECT_TRUE(RunUntil([&] { return ended; }));
        return error;
    }

    // The cookie that the next request carries after a reply with these.
    QByteArray CookieAfter(const QByteArrayList& setCookies, int status = 200)
    {
        TestHttpServer::Reply reply{"7", status};
        for (const QByteArray& cookie : setCookies)
            reply.headers.emplace_back("set-cookie", cookie);
        server.Answer("/api/number/", reply);
        Get();
        return CookieSent();
    }

    QByteArray CookieSent()
    {
        server.Serve("/api/number/", "7");
        Get();
        return server.requests.last().Header("Cookie");
    }

    TestHttpServer server;
};

TEST_F(APIManagerTest, KeepsTheSessionIdOfSuccessfulRepliesOnly)
{
    EXPECT_EQ(CookieAfter({"theme=dark"}), "");
    EXPECT_EQ(CookieAfter({"csrf=1; Path=/", "sessionid=first; HttpOnly", "theme=dark"}), "sessionid=first");
    EXPECT_EQ(CookieAfter({"sessionid=second", "theme=light"}), "sessionid=second");

    EXPECT_EQ(CookieAfter({"sessionid=; Path=/"}), "sessionid=second");
    EXPECT_EQ(CookieAfter({"sessionid=with\x01control"}), "sessionid=second");
    EXPECT_EQ(CookieAfter({"sessionid=failed"}, 500), "sessionid=second");
    EXPECT_THAT(recorded->log, Not(Contains(HasText("second"))));
}

TEST_F(APIManagerTest, SendsNoCookieFromADamagedOrUnsafeSaveFile)
{
    for (const char* saved : {"{damaged", R"({"sessionId": ""})", R"({"sessionId": "a\r\nX-Forged: 1"})"}) {
        Files::Write(data.filePath("Saves/GuestSession"), saved);
        EXPECT_EQ(CookieSent(), "") << saved;
    }
}

TEST_F(APIManagerTest, TheSessionNeverReachesAnotherServer)
{
    TestHttpServer stranger;
    CookieAfter({"sessionid=secret; Path=/"});
    server.Redirect("/api/number/", stranger.Url("/redirected"));
    EXPECT_TRUE(Get());

    const auto fetch = [](QString url) -> Task<> { co_await HttpClient::Instance()->Get(url); };
    APIManager::Instance()->StartTask(fetch(stranger.Url("/picture")));
    ASSERT_TRUE(RunUntil([&] { return !stranger.requests.isEmpty(); }));
    EXPECT_THAT(stranger.RequestedPaths(), ElementsAre("/picture"));
    EXPECT_EQ(stranger.requests.first().Header("Cookie"), "");
}

TEST_F(APIManagerTest, ErrorsCarryTheStatusTheBodyAndTheUrl)
{
    server.Answer("/api/number/", {"sorry", 500});
    const APIManager::APIRequestError error = Get().value();
    EXPECT_EQ(error.StatusCode, 500);
    EXPECT_EQ(error.ResponseText, "sorry");
    EXPECT_EQ(error.Url, server.Url("/api/number/"));

    server.Answer("/api/number/", {"<html>", 200, {{"Set-Cookie", "sessionid=kept"}}});
    EXPECT_THAT(Get().value().Error, HasText("Failed to deserialize response: "));
    EXPECT_EQ(CookieSent(), "sessionid=kept");

    EXPECT_EQ(Get([](int) { throw std::runtime_error("boom"); }).value().Error, "Failed to deserialize response: boom");
}

TEST_F(APIManagerTest, PostsJsonInUtf8)
{
    server.Serve("/api/name/", "7");
    int reply = 0;
    APIManager* api = APIManager::Instance();
    api->StartTask(api->PostRequest<int>("name/", {{"name", "Zoë"}}, [&](int number) { reply = number; }, {}));
    ASSERT_TRUE(RunUntil([&] { return reply == 7; }));

    const TestHttpServer::Request& request = server.requests.first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.body, R"({"name":"Zoë"})");
}

} // namespace
