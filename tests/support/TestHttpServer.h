// A real HTTP or HTTPS server on loopback, in the test's own process. It answers while the test runs the network:
// see ServeUntil and RunUntil.
#pragma once

#include "engine/net/HttpClient.h"

#include <QAbstractHttpServer>
#include <QHash>

class TestHttpServer : private QAbstractHttpServer {
public:
    // With Https, this process trusts a certificate that is made on the spot.
    enum class Scheme { Http, Https, UntrustedHttps };

    struct Request {
        // Empty when absent.
        QByteArray Header(const QByteArray& name) const { return headers.value(name.toLower()); }

        QByteArray method;
        QString path;
        QString query;
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    struct Reply {
        QByteArray body{};
        int status = 200;
        HttpHeaders headers{};
    };

    explicit TestHttpServer(Scheme scheme = Scheme::Http);
    ~TestHttpServer() override;

    QString Url(const QString& path = "/") const { return _origin + path; }
    // An address at which connections are refused.
    static QString UnreachableUrl(const QString& path = "/") { return "http://127.0.0.1:1" + path; }

    // Each replaces what was said about that path before. Any other path gets a 404.
    void Answer(const QString& path, Reply reply) { _replies[path] = std::move(reply); }
    void Serve(const QString& path, const QByteArray& body) { Answer(path, {body}); }
    void Redirect(const QString& path, const QString& url) { Answer(path, {{}, 302, {{"Location", url.toUtf8()}}}); }
    // Takes the request and never answers.
    void Stall(const QString& path) { _replies[path] = std::nullopt; }

    QStringList RequestedPaths() const;

    QList<Request> requests;
    // Stalled requests on which the client has hung up.
    int abandoned = 0;

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override { }

    void SetUpTls(bool isTrusted);

    QString _origin;
    QHash<QString, std::optional<Reply>> _replies;
};
