/*
 * Builds identifiers, either derived from a path or random.
 */
#include "legacy/database/store/DatabaseId.h"

#include <QCryptographicHash>
#include <QUuid>
#include <QtEndian>

namespace Database {

namespace {

Id FromBytes(const QByteArray& bytes)
{
    // Takes 16 bytes, big-endian: a UUID is used whole, a SHA-256 digest only by its first half.
    return {qFromBigEndian<quint64>(bytes.data()), qFromBigEndian<quint64>(bytes.data() + sizeof(quint64))};
}

} // namespace

Id Id::Of(const QString& path)
{
    return FromBytes(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256));
}

Id Id::New()
{
    return FromBytes(QUuid::createUuid().toRfc4122());
}

} // namespace Database
