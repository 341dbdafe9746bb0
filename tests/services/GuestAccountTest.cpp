/*
 * Logs a guest in against the loopback server and checks what is saved, what is sent at the next
 * launch and what the home screen shows. LogIn launches the app with the feature on and waits for
 * the bus event that ends the login. The saved session and name stay on disk between launches
 * within a test, which is how a restart is played.
 */
#include "engine/events/EventBus.h"
#include "engine/storage/Files.h"
#include "services/EngagementTest.h"
#include "services/backend/AccountManager.h"

namespace {

class GuestAccountTest : public EngagementTest, IGameEventListener {
protected:
    static constexpr auto Login = "/api/account/guest/login/";

    // Launches the app and gives the bus event that ended its login.
    QString LogIn()
    {
        SwitchOn("guestAccount");
        // Cleared so that the event of an earlier login can't end this wait. Listening starts
        // before the launch, as the login is part of it.
        _outcome.clear();
        EventBus::StartListening(this);
        Launch();
        RunUntil([this] { return !_outcome.isEmpty(); });
        return _outcome;
    }

private:
    void OnGameEvent(const GameEvent& event) override
    {
        if (event.EventName.startsWith("GuestAccount"))
            _outcome = event.EventName;
    }

    QString _outcome;
};

TEST_F(GuestAccountTest, TheSessionAndTheNameOutliveARestart)
{
    // A damaged name file must not stop the login, which then overwrites it.
    Files::Write(data.filePath("Saves/username"), "{damaged");
    // Of the three cookies only the session id is kept, without its path. The field "more" is not
    // saved with the name.
    server.Answer(Login,
                  {R"({"id": 7, "username": "guest_7", "more": 1})",
                   200,
                   {{"Set-Cookie", "csrftoken=1"}, {"Set-Cookie", "sessionid=abc; Path=/"}, {"Set-Cookie", "a=b"}}});
    EXPECT_EQ(LogIn(), "GuestAccountLoginSuccess");
    // There is no session yet. After the restart the same request carries the saved one.
    EXPECT_EQ(server.requests.last().Header("Cookie"), "");
    EXPECT_EQ(Files::Read(data.filePath("Saves/GuestSession")), R"({"sessionId":"abc"})");
    EXPECT_EQ(Files::Read(data.filePath("Saves/username")), R"({"id":7,"username":"guest_7"})");

    EXPECT_EQ(LogIn(), "GuestAccountLoginSuccess");
    EXPECT_EQ(server.requests.last().Header("Cookie"), "sessionid=abc");
    EXPECT_EQ(phone->Text("home/username"), "guest_7");

    // With the feature off there is no login and no name on the home screen, though the saved name
    // can still be read.
    assets.PatchConfig({{"guestAccount", nullptr}});
    Launch();
    EXPECT_THAT(phone->recorded.log, Not(Contains("getting guest access...")));
    EXPECT_FALSE(phone->Shows("home/username"));
    EXPECT_EQ(AccountManager::Username(), "guest_7");
}

TEST_F(GuestAccountTest, AFailedLoginIsAnnouncedAndKeepsTheName)
{
    Files::Write(data.filePath("Saves/username"), R"({"id": 1, "username": "earlier"})");
    const auto expectFailure = [this](const char* error) {
        EXPECT_EQ(LogIn(), "GuestAccountLoginFailed");
        // Taking the errors out leaves the list empty, so each failure is checked for its own
        // error alone.
        EXPECT_THAT(std::exchange(phone->recorded.errors, {}), ElementsAre(HasText(error)));
        EXPECT_EQ(AccountManager::Username(), "earlier");
    };

    // The body is a sound account, so the status alone must make this a failure, and "later" must
    // not replace the name.
    server.Answer(Login, {R"({"id": 2, "username": "later"})", 500});
    expectFailure("500");
    // The first is no JSON at all; the second is valid JSON without an account in it.
    for (const char* body : {"<html>", "null"}) {
        server.Serve(Login, body);
        expectFailure("Error: Failed to deserialize response: ");
    }
    assets.Patch("ToolsSettings.json", {{"ProductionBaseURL", TestHttpServer::UnreachableUrl()}});
    expectFailure("Error: ");
}

} // namespace
