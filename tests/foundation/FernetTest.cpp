/*
 * Checks Fernet decryption against ready-made tokens and the base64 helpers beneath it.
 * FernetClient takes its key from the build's settings, so the engine has to start after they are
 * patched; SimpleFernet is given the key directly and also returns the token's time. Wrong input
 * is told apart by exact messages, and the time to live is tested at its very edge.
 */
#include "foundation/FernetTokens.h"
#include "foundation/crypto/Base64StringExtensions.h"
#include "foundation/crypto/FernetClient.h"
#include "foundation/crypto/SimpleFernet.h"
#include "support/SceneTest.h"

namespace {

using namespace Base64StringExtensions;
using namespace FernetTokens;
using testing::StrEq;
using testing::ThrowsMessage;

class Fernet : public SceneTest {
protected:
    const QByteArray key = UrlSafe64Decode(Key);
    QDateTime timestamp;
};

// The decoded token has 73 bytes: version at 0, time at 1 to 8, initialisation vector at 9 to 24,
// cipher text at 25 to 40 and signature at 41 to 72. Flipping 30 therefore damages the cipher
// text, and 72 the signature itself.
QString WithBitFlipped(qsizetype byte)
{
    QByteArray bytes = UrlSafe64Decode(Empty.token);
    bytes[byte] ^= 1;
    return UrlSafe64Encode(bytes);
}

TEST_F(Fernet, DecryptsOldTokensOfAnotherImplementationWithTheBuildsKey)
{
    assets.Patch("ToolsSettings.json", {{"ContentEncryptionKey", QString(Key).remove('=')}});
    StartEngine();
    for (const auto& [text, token] : {Empty, OneBlock, NonAscii}) {
        EXPECT_EQ(FernetClient::Decrypt(token), text);
        // Missing padding and a final newline must not matter, and the key above has lost its
        // padding as well.
        EXPECT_EQ(FernetClient::Decrypt(QByteArray(token).replace("=", "") + '\n'), text);
    }
}

TEST_F(Fernet, SaysWhatIsWrongWithAKeyOrToken)
{
    // The short key comes with an unusable token, which shows that the key is checked first. A
    // token needs 57 bytes besides its cipher text, so 56 are too short even with the right
    // version byte.
    const std::tuple<QByteArray, QString, const char*> cases[] = {
        {QByteArray(), Empty.token, "key is null."},
        {key.first(16), "?", "Length of key should be 32."},
        {key, QString(), "token is null."},
        {key, "not base64!!", "The text is not valid base64."},
        {key, "gAAAA", "The text is not valid base64."},
        {key, UrlSafe64Encode(QByteArray(56, '\x80')), "Token is too short."},
        {key, WithBitFlipped(0), "Invalid version."},
        {key, WithBitFlipped(30), "Wrong HMAC!"},
        {key, WithBitFlipped(72), "Wrong HMAC!"},
    };
    for (const auto& [usedKey, token, message] : cases) {
        EXPECT_THAT([&] { SimpleFernet::Decrypt(usedKey, token, timestamp); },
                    ThrowsMessage<FernetException>(StrEq(message)));
    }
    // These tokens are signed correctly, so they pass the signature check and fail in the
    // decryption, with another type of exception.
    for (const char* token : Malformed)
        EXPECT_THROW(SimpleFernet::Decrypt(key, token, timestamp), CryptographicError);
}

TEST_F(Fernet, ATokenLivesExactlyItsTimeToLive)
{
    // Puts the clock 60 seconds after the token was made: a time to live of 60 still accepts it,
    // and 59 does not.
    options.startDate = QDateTime::fromSecsSinceEpoch(MadeAt + 60);
    StartEngine();

    EXPECT_EQ(SimpleFernet::Decrypt(key, OneBlock.token, timestamp, 60), OneBlock.text);
    EXPECT_EQ(timestamp.toSecsSinceEpoch(), MadeAt);
    EXPECT_THAT([&] { SimpleFernet::Decrypt(key, OneBlock.token, timestamp, 59); },
                ThrowsMessage<FernetException>(StrEq("Token is expired.")));
}

TEST(Base64, HasAStandardAndAUrlSafeForm)
{
    // The bits split into 62, 63 and 60, and the first two are the values whose characters differ
    // between the two alphabets.
    EXPECT_EQ(UrlSafe64Encode("\xfb\xff"), "-_8=");
    EXPECT_EQ(UrlSafe64Encode("\xfb\xff", true), "-_8");
    // The text is encoded as UTF-8 first, so two characters become four bytes.
    EXPECT_EQ(ToBase64String("ÿ¿"), "w7/Cvw==");
    EXPECT_EQ(FromBase64String("w7/Cvw=="), "ÿ¿");
}

} // namespace
