/*
 * Checks a token and decrypts it. Decrypt validates the key, decodes the token, and tests its
 * length, version and HMAC before it reads the time stamp or hands the cipher text to Decipher.
 * The order matters: the length test keeps the later slices in range, and the HMAC test keeps
 * altered data away from the cipher.
 */
#include "foundation/crypto/SimpleFernet.h"

#include "engine/time/Clock.h"
#include "foundation/crypto/Base64StringExtensions.h"

#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <memory>

namespace {

// A key is the signing key, then the encryption key.
constexpr int HalfKeySize = 16;
constexpr int BlockSize = 16;

// A token is its version, time stamp, initialisation vector, cipher text and HMAC.
constexpr char Version = '\x80';
constexpr int TimestampOffset = 1;
constexpr int IvOffset = 9;
// The version takes byte 0, the time stamp bytes 1 to 8 and the vector bytes 9 to 24, so the
// cipher text starts at 25.
constexpr int CipherTextOffset = IvOffset + BlockSize;
constexpr int HmacSize = 32;

const uchar* Bytes(QByteArrayView view)
{
    return reinterpret_cast<const uchar*>(view.data());
}

bool IsAuthentic(QByteArrayView signingKey, QByteArrayView message, QByteArrayView hmac)
{
    std::array<uchar, HmacSize> expected{};
    // CRYPTO_memcmp takes the same time wherever the bytes differ, unlike memcmp. A failed HMAC
    // call counts as not authentic.
    return HMAC(EVP_sha256(), signingKey.data(), HalfKeySize, Bytes(message), message.size(), expected.data(), nullptr)
        && CRYPTO_memcmp(expected.data(), hmac.data(), HmacSize) == 0;
}

QByteArray Decipher(QByteArrayView key, QByteArrayView iv, QByteArrayView cipherText)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // OpenSSL may write up to one block more than its input, hence the spare block.
    QByteArray plain(cipherText.size() + BlockSize, '\0');
    auto* out = reinterpret_cast<uchar*>(plain.data());
    int length = 0;
    int lastLength = 0;
    if (!cipher || !EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv))
        || !EVP_DecryptUpdate(cipher.get(), out, &length, Bytes(cipherText), static_cast<int>(cipherText.size()))
        || !EVP_DecryptFinal_ex(cipher.get(), out + length, &lastLength)) {
        // Empties the thread's OpenSSL error queue, so that later code does not take these errors
        // for its own.
        ERR_clear_error();
        throw CryptographicError("The cipher text has a wrong length or padding.");
    }
    // For 20 bytes of text in 32 of cipher text, the update yields 16 and the final call 4, so 20
    // remain.
    plain.truncate(length + lastLength);
    return plain;
}

} // namespace

QByteArray SimpleFernet::Decrypt(const QByteArray& key, const QString& token, QDateTime& timestamp,
                                 std::optional<int> ttl)
{
    if (key.isNull())
        throw FernetException("key is null.");
    if (key.size() != 2 * HalfKeySize)
        throw FernetException("Length of key should be 32.");
    if (token.isNull())
        throw FernetException("token is null.");

    const QByteArray bytes = Base64StringExtensions::UrlSafe64Decode(token);
    if (bytes.size() < CipherTextOffset + HmacSize)
        throw FernetException("Token is too short.");
    if (bytes.front() != Version)
        throw FernetException("Invalid version.");
    // The HMAC covers everything before it, the time stamp and vector included. This is a view, so
    // `bytes` must outlive it.
    const QByteArrayView message = QByteArrayView(bytes).chopped(HmacSize);
    if (!IsAuthentic(key.first(HalfKeySize), message, bytes.last(HmacSize)))
        throw FernetException("Wrong HMAC!");

    const auto madeAt = qFromBigEndian<qint64>(message.data() + TimestampOffset);
    timestamp = QDateTime::fromSecsSinceEpoch(madeAt, Qt::UTC);
    // The limit itself still passes: made at 1000 with a ttl of 60, a token is good at 1060 and
    // expired at 1061. `timestamp` is already set when this raises.
    if (ttl && madeAt < Clock::Instance()->Now().toSecsSinceEpoch() - *ttl)
        throw FernetException("Token is expired.");

    return Decipher(key.last(HalfKeySize), message.sliced(IvOffset, BlockSize), message.sliced(CipherTextOffset));
}
