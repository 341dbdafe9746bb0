/*
 * Decodes the key from the settings on each call, then opens the token without a ttl and drops the
 * time stamp.
 */
#include "foundation/crypto/FernetClient.h"

#include "foundation/crypto/Base64StringExtensions.h"
#include "foundation/crypto/SimpleFernet.h"
#include "foundation/settings/ToolsManager.h"

QByteArray FernetClient::Decrypt(const QByteArray& token)
{
    const QByteArray key = Base64StringExtensions::UrlSafe64Decode(ToolsManager::Settings()->ContentEncryptionKey);
    QDateTime timestamp;
    return SimpleFernet::Decrypt(key, QString::fromUtf8(token), timestamp);
}
