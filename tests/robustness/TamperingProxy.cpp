#include "robustness/TamperingProxy.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtEndian>

namespace {

constexpr quint8 TextFrame = 0x81;
constexpr quint8 TwoLengthBytes = 126;
constexpr quint8 EightLengthBytes = 127;

QByteArray Frame(quint8 kind, const QByteArray& payload)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    if (payload.size() < TwoLengthBytes)
        out << kind << quint8(payload.size());
    else if (payload.size() <= UINT16_MAX)
        out << kind << TwoLengthBytes << quint16(payload.size());
    else
        out << kind << EightLengthBytes << quint64(payload.size());
    return header + payload;
}

// Either end may have hung up.
bool Pass(const QByteArray& bytes, QTcpSocket* to)
{
    return to->isOpen() && to->write(bytes) > 0;
}

} // namespace

TamperingProxy::TamperingProxy(quint16 targetPort, Tamper tamper)
    : _targetPort(targetPort)
    , _tamper(std::move(tamper))
{
    connect(this, &QTcpServer::newConnection, this, &TamperingProxy::Accept);
    listen(QHostAddress::LocalHost);
}

void TamperingProxy::Accept()
{
    QTcpSocket* phone = nextPendingConnection();
    auto* server = new QTcpSocket(phone);
    server->connectToHost(QHostAddress::LocalHost, _targetPort);
    connect(phone, &QTcpSocket::disconnected, phone, &QObject::deleteLater);
    connect(server, &QTcpSocket::disconnected, phone, &QTcpSocket::disconnectFromHost);
    connect(phone, &QTcpSocket::readyRead, server, [=] { Pass(phone->readAll(), server); });
    connect(server, &QTcpSocket::readyRead, phone, [this, phone, server, line = Line()]() mutable {
        line.unread += server->readAll();
        while (Pass(line.isWebSocket ? TakeFrame(line) : TakeReply(line), phone)) { }
    });
}

QByteArray TamperingProxy::TakeReply(Line& line) const
{
    static const QRegularExpression contentLength("Content-Length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    const qsizetype blankLine = line.unread.indexOf("\r\n\r\n");
    QString head = line.unread.left(blankLine + 4);
    const int length = contentLength.match(head).captured(1).toInt();
    if (blankLine < 0 || line.unread.size() < head.size() + length)
        return {};

    const QByteArray body = length > 0 ? _tamper(line.unread.mid(head.size(), length)) : QByteArray();
    line.unread.remove(0, head.size() + length);
    line.isWebSocket = head.startsWith("HTTP/1.1 101");
    return head.replace(contentLength, "Content-Length: " + QString::number(body.size())).toLatin1() + body;
}

// The server's frames are not masked, and none that a phone provokes is long enough for eight length bytes.
QByteArray TamperingProxy::TakeFrame(Line& line) const
{
    const int headerSize = line.unread.size() > 1 && line.unread[1] == TwoLengthBytes ? 4 : 2;
    if (line.unread.size() < headerSize)
        return {};
    const int length = headerSize == 2 ? line.unread[1] : qFromBigEndian<quint16>(line.unread.data() + 2);
    if (line.unread.size() < headerSize + length)
        return {};

    const quint8 kind = line.unread[0];
    const QByteArray payload = line.unread.mid(headerSize, length);
    line.unread.remove(0, headerSize + length);
    return Frame(kind, kind == TextFrame ? _tamper(payload) : payload);
}
