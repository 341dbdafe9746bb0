/*
 * Exercises the HTTP client against local test servers, and checks both the response that the
 * caller gets and the requests that a server saw. The fixture starts the engine before each test.
 * Tests that need just the outcome use Send, which waits for the response, while those about
 * timeouts and cancelling hold an Awaited and move the engine's clock themselves. Several tests
 * look at the server's side to prove that a forbidden request was never made, not merely that its
 * reply was dropped.
 */
#include "support/Await.h"
#include "support/SceneTest.h"
#include "support/TestHttpServer.h"

namespace {

using enum TestHttpServer::Scheme;

class HttpClientTest : public SceneTest {
protected:
    HttpClientTest() { StartEngine(); }

    // Returns once the response is there, so it does not suit a server that stalls unless the
    // clock is moved meanwhile.
    static HttpResponse Send(const HttpRequest& request) { return Await(HttpClient::Instance()->Send(request)); }

    TestHttpServer server;
};

TEST_F(HttpClientTest, CarriesMethodHeadersAndBodyBothWays)
{
    // The two cookie headers differ in case and are asked for in a third spelling below: both must
    // be found, as separate values in the order sent.
    server.Answer("/echo", {"made", 201, {{"Set-Cookie", "a=1; Path=/"}, {"set-cookie", "b=2"}}});
    for (const QByteArray method : {"POST", "PUT"}) {
        const HttpResponse response = Send({server.Url("/echo"), method, {{"Content-Type", "text/x"}}, "hello"});

        EXPECT_TRUE(response.Succeeded());
        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.Text(), "made");
        EXPECT_THAT(response.HeaderValues("SET-COOKIE"), ElementsAre("a=1; Path=/", "b=2"));
        EXPECT_EQ(server.requests.last().method, method);
        EXPECT_EQ(server.requests.last().Header("Content-Type"), "text/x");
        EXPECT_EQ(server.requests.last().body, "hello");
    }
}

TEST_F(HttpClientTest, SendsCookiesBackUntilTheyAreCleared)
{
    server.Answer("/", {{}, 200, {{"Set-Cookie", "a=1"}}});
    Send({server.Url()});
    Send({server.Url()});
    // A Cookie header of the request's own replaces the stored cookies: the server gets "own=2"
    // without "a=1".
    Send({.url = server.Url(), .headers = {{"Cookie", "own=2"}}});
    // Must follow the third reply, since that one set the cookie again.
    HttpClient::Instance()->ClearCookies();
    Send({server.Url()});

    ASSERT_THAT(server.requests, SizeIs(4));
    EXPECT_EQ(server.requests[1].Header("Cookie"), "a=1");
    EXPECT_EQ(server.requests[2].Header("Cookie"), "own=2");
    EXPECT_EQ(server.requests[3].Header("Cookie"), "");
}

TEST_F(HttpClientTest, FailuresKeepStatusAndBodyButNeverQuoteTheQuery)
{
    TestHttpServer impostor(UntrustedHttps);
    impostor.Serve("/", "trust me");
    assets.Write("private", "private");
    server.Answer("/broken", {"why", 500});
    server.Answer("/locked", {"who", 401});
    server.Answer("/unchanged", {{}, 304});
    // The target carries the secret as well, so an error that quoted the redirect's address would
    // give it away even if the first URL were trimmed.
    server.Redirect("/loop", server.Url("/loop?key=secret"));
    server.Redirect("/file", "file://" + assets.Folder() + "/private");

    // Holds the path, the expected status and the expected body. The status is 0 where no HTTP
    // reply was obtained, and stays 302 where a redirect was given up.
    const std::tuple<QString, int, QString> cases[] = {
        {server.Url("/broken"), 500, "why"},
        {server.Url("/locked"), 401, "who"},
        {server.Url("/unchanged"), 304, ""},
        {server.Url("/loop"), 302, ""},
        {server.Url("/file"), 302, ""},
        {impostor.Url(), 0, ""},
        {TestHttpServer::UnreachableUrl(), 0, ""},
        {"file://" + assets.Folder() + "/private", 0, ""},
        {"data:text/plain,hello", 0, ""},
        {"", 0, ""},
    };
    for (const auto& [url, status, body] : cases) {
        SCOPED_TRACE(url.toStdString());
        const HttpResponse response = Send({url + "?key=secret"});
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.Text(), body);
        EXPECT_THAT(response.error, Not(HasText("secret")));
    }
    // The certificate is rejected during the handshake, before a request, and with it the query,
    // is sent.
    EXPECT_THAT(impostor.requests, IsEmpty());
}

TEST_F(HttpClientTest, FollowsRedirectsButNeverFromHttpsToHttp)
{
    TestHttpServer secure(Https);
    secure.Serve("/page", "safe");
    server.Redirect("/up", secure.Url("/page"));
    EXPECT_EQ(Send({server.Url("/up")}).Text(), "safe");

    server.Serve("/plain", "unsafe");
    secure.Redirect("/down", server.Url("/plain"));
    // Goes from HTTP to HTTPS and back, so checking the scheme of the first URL alone would not
    // catch the step down.
    server.Redirect("/up-and-down", secure.Url("/down"));
    EXPECT_FALSE(Send({secure.Url("/down")}).Succeeded());
    EXPECT_FALSE(Send({server.Url("/up-and-down")}).Succeeded());
    // The step down has to be refused before the request goes out, as the query and headers would
    // otherwise already have travelled unencrypted.
    EXPECT_THAT(server.RequestedPaths(), Not(Contains("/plain")));
}

TEST_F(HttpClientTest, ARequestCanBeKeptToItsOrigin)
{
    TestHttpServer other;
    server.Serve("/page", "here");
    // A relative target resolves against the server's own address and therefore stays within the
    // origin.
    server.Redirect("/near", "/page");
    server.Redirect("/far", other.Url());

    EXPECT_EQ(Send({.url = server.Url("/near"), .sameOriginOnly = true}).Text(), "here");
    EXPECT_FALSE(Send({.url = server.Url("/far"), .sameOriginOnly = true}).Succeeded());
    EXPECT_THAT(other.requests, IsEmpty());
}

TEST_F(HttpClientTest, BoundsTheSizeOfAReply)
{
    constexpr qsizetype Size = 1 << 20;
    server.Serve("/", QByteArray(Size, 'x'));

    // The limit is inclusive: 1,048,576 bytes pass a limit of 1,048,576 and fail one of 1,048,575.
    // The part already received is then dropped, unlike the body of an error status.
    EXPECT_EQ(Send({.url = server.Url(), .maxReplyBytes = Size}).body.size(), Size);
    const HttpResponse tooLarge = Send({.url = server.Url(), .maxReplyBytes = Size - 1});
    EXPECT_FALSE(tooLarge.Succeeded());
    EXPECT_TRUE(tooLarge.body.isEmpty());
}

TEST_F(HttpClientTest, TimesOutOnTheEngineClock)
{
    server.Stall("/");
    Awaited slow(HttpClient::Instance()->Get(server.Url(), 3));
    // Makes sure that the request has reached the server, so that what is timed is the missing
    // reply.
    ASSERT_TRUE(ServeUntil([&] { return !server.requests.isEmpty(); }));

    // 2.9 seconds stay under the limit of 3, and the next 0.2 make 3.1. The server must then see
    // the connection closed.
    Advance(2.9);
    EXPECT_FALSE(slow.IsDone());
    Advance(0.2);
    ASSERT_TRUE(slow.IsDone());
    EXPECT_FALSE(slow.Result().Succeeded());
    EXPECT_TRUE(ServeUntil([&] { return server.abandoned == 1; }));
}

TEST_F(HttpClientTest, HangsUpWhenTheTaskDies)
{
    server.Stall("/");
    {
        // The end of this block destroys the task while the reply is outstanding, and that alone
        // must close the connection.
        const Awaited request(HttpClient::Instance()->Get(server.Url(), 1));
        ASSERT_TRUE(ServeUntil([&] { return !server.requests.isEmpty(); }));
    }
    EXPECT_TRUE(ServeUntil([&] { return server.abandoned == 1; }));
    // Runs past the request's timeout of 1 second, where a timer left behind would reach for the
    // dead task.
    Advance(2);
}

TEST_F(HttpClientTest, SetsUpNoNetworkBeforeTheFirstFrameIsDrawn)
{
    server.Serve("/", "hello");
    Awaited early(HttpClient::Instance()->Get(server.Url()));

    // Network objects would appear as children of the client. No frame has been run yet, so there
    // must be none, though the request has already been accepted and completes below.
    EXPECT_THAT(HttpClient::Instance()->children(), IsEmpty());
    EXPECT_EQ(early.Result().Text(), "hello");
}

} // namespace
