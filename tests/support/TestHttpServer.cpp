/*
 * Answers HTTP requests from a table of prepared replies and keeps a list of what was asked. The
 * constructor sets up TLS if wanted, listens on a free loopback port and builds the origin for
 * Url.
 */
#include "support/TestHttpServer.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>
#include <QUuid>

namespace {

// A private key and its self-signed certificate.
QByteArray MakePem()
{
    // The key and the certificate both go to standard output, so one PEM text holds the two.
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -noenc -keyout - -days 2 "
                         "-addext subjectAltName=IP:127.0.0.1 -subj /CN="
                         + QUuid::createUuid().toString(QUuid::Id128));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw std::runtime_error("openssl could not make a certificate. Is it installed?");
    return openssl.readAllStandardOutput();
}

QByteArray OnTheWire(const TestHttpServer::Reply& reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    return head + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
}

} // namespace

TestHttpServer::TestHttpServer(Scheme scheme)
{
    if (scheme != Scheme::Http)
        SetUpTls(scheme == Scheme::Https);
    const quint16 port = listen(QHostAddress::LocalHost);
    if (port == 0)
        throw std::runtime_error("Cannot listen on loopback.");
    _origin = QString(scheme == Scheme::Http ? "http" : "https") + "://127.0.0.1:" + QString::number(port);
}

TestHttpServer::~TestHttpServer()
{
    // The sockets outlive this class's members and are deleted by the base class. Without this,
    // their disconnected signal could still reach the lambda that counts in abandoned.
    for (const QTcpSocket* socket : findChildren<QTcpSocket*>())
        socket->disconnect(this);
}

QStringList TestHttpServer::RequestedPaths() const
{
    QStringList paths;
    for (const Request& request : requests)
        paths.append(request.path);
    return paths;
}

bool TestHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    Request seen{method.toUpper(), request.url().path(), request.url().query(), {}, request.body()};
    // Names are stored in lower case because Header looks them up that way.
    for (const auto& [name, value] : request.headers())
        seen.headers.insert(name.toLower(), value);
    requests.append(seen);

    // There are three outcomes: an unknown path gets the default 404, a prepared one its reply,
    // and a stalled one holds nullopt, so the socket stays open until the client hangs up.
    if (const std::optional<Reply> reply = _replies.value(seen.path, Reply{.status = 404}))
        socket->write(OnTheWire(*reply));
    else
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++abandoned; });
    return true;
}

void TestHttpServer::SetUpTls(bool isTrusted)
{
    const QByteArray pem = MakePem();
    const QSslCertificate certificate(pem);
    sslSetup(certificate, QSslKey(pem, QSsl::Ec));
    if (isTrusted) {
        // This changes the default for the whole process, and it stays in force after the server
        // is gone.
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        client.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(client);
    }
}
