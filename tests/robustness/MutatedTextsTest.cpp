// The readers of what comes from outside, each fed far more than a launch of the whole game could take.

#include "foundation/FernetTokens.h"
#include "foundation/config/AppConfigManager.h"
#include "foundation/crypto/FernetException.h"
#include "foundation/crypto/SimpleFernet.h"
#include "foundation/util/URLParameterParser.h"
#include "robustness/RobustnessTest.h"
#include "services/backend/APIManager.h"
#include "support/Await.h"
#include "support/TestHttpServer.h"

namespace {

using MutatedTextsTest = RobustnessTest;

TEST_F(MutatedTextsTest, AConfigurationIsReadOrRefusedWithAnError)
{
    Start();
    const AppConfigManager* configs = AppConfigManager::Instance();
    const Json file = ParseJson(configs->BundledConfigText());
    for (int round = 0; round < Steps(1000); ++round) {
        const QByteArray text = mutator.Any(file);
        const bool wasRead = configs->ParseStoredConfig(text).has_value();
        // A text must be either read without an error or refused with one. The exchange empties
        // the list, so that each round is judged by its own errors.
        ASSERT_EQ(wasRead, std::exchange(phone->recorded.errors, {}).isEmpty()) << text.left(1000).toStdString();
    }
}

TEST_F(MutatedTextsTest, ATokenNeverOpensToAnotherText)
{
    const QByteArray key = QByteArray::fromBase64(FernetTokens::Key, QByteArray::Base64UrlEncoding);
    const auto [text, token] = FernetTokens::NonAscii;
    const QByteArray raw = QByteArray::fromBase64(token, QByteArray::Base64UrlEncoding);
    for (int round = 0; round < Steps(2000); ++round) {
        // Odd rounds damage the encoded token. Even rounds damage the bytes beneath and encode
        // them again, so the damage gets past the decoding and meets the checks behind it.
        const QByteArray damaged =
            round % 2 ? mutator.Bytes(token) : mutator.Bytes(raw).toBase64(QByteArray::Base64UrlEncoding);
        try {
            QDateTime madeAt;
            // Some damage changes nothing in the decoded bytes, so opening is allowed, but only to
            // the original text. A FernetException is the other fair result; any other exception
            // fails the test.
            ASSERT_EQ(SimpleFernet::Decrypt(key, damaged, madeAt), text) << damaged.toStdString();
        } catch (const FernetException&) {
        }
    }
}

TEST_F(MutatedTextsTest, DeepLinksChangeNothingOnScreen)
{
    const QByteArray link = "coverstory://join/room?pin=K7M2QX&name=%D0%96+x&=&flag#part";
    // A link can arrive with the launch or as an event while the game runs, and both ways are fed
    // here. The first has to be set before Start().
    options.launchUrl = mutator.Bytes(link);
    Start();
    for (int round = 0; round < Steps(1000); ++round) {
        // One round in twenty sends odd text that never was a link; the others send a damaged one.
        const QString damaged = round % 20 ? mutator.Bytes(link) : mutator.OddText();
        QFileOpenEvent opening{QUrl(damaged)};
        QCoreApplication::sendEvent(qApp, &opening);
        try {
            // The parser is also called directly, so that the text reaches it even if the event
            // was ignored. Only std::invalid_argument is an accepted refusal.
            URLParameterParser::ParseQueryString(damaged);
        } catch (const std::invalid_argument&) {
        }
    }
    // Anything a link set going gets a second to show before the screens are compared.
    Advance(1);
    EXPECT_THAT(phone->Screens(), ElementsAre("home"));
}

TEST_F(MutatedTextsTest, NoCookieOrReplyOfTheBackEndSpoilsTheNextRequest)
{
    TestHttpServer server;
    assets.Patch("ToolsSettings.json", {{"ProductionBaseURL", server.Url()}});
    Start();
    HttpClient::Instance()->Open();
    // Tells whether the success callback ran. Await finishes the request first, so the captured
    // flag is still alive when it is set.
    const auto succeeds = [](const QString& endpoint) {
        bool succeeded = false;
        Await(APIManager::Instance()->GetRequest<Json>(
            endpoint, [&](const Json&) { succeeded = true; }, nullptr));
        return succeeded;
    };

    server.Serve("/sound", "{}");
    for (int round = 0; round < Steps(150); ++round) {
        // One round in four keeps the cookie's name and gives it an odd value; the others damage
        // the whole header.
        QByteArray cookie =
            round % 4 ? mutator.Bytes("sessionid=abc123; Path=/; Max-Age=60") : "sessionid=" + mutator.OddText();
        // A blank line would end the headers early, and leave the client waiting for a body of no stated length.
        cookie.replace('\n', ' ');
        server.Answer("/damaged", {mutator.Any({{"id", 7}, {"username", "guest_7"}}), 200, {{"Set-Cookie", cookie}}});
        // The outcome is ignored, as this reply may be read or refused. What counts is that the
        // next request, sent with whatever the client kept of the cookie, still succeeds.
        succeeds("damaged");
        ASSERT_TRUE(succeeds("sound")) << cookie.left(200).toPercentEncoding().toStdString();
    }
}

} // namespace
