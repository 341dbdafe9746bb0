// Sends HTTP requests. It speaks only http and https, verifies certificates, never follows a redirect from https to
// http, and bounds the size of a reply.
#pragma once

#include "engine/Singleton.h"
#include "engine/time/Waits.h"

#include <QByteArrayList>
#include <QObject>

class QNetworkAccessManager;

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// Give it a name before passing it inside a co_await expression: see Task.h.
struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    HttpHeaders headers{};
    QByteArray body{};
    // Seconds on the engine's clock for the whole exchange.
    std::optional<double> timeout{};
    qsizetype maxReplyBytes = 16 << 20;
    // Headers travel along a redirect. Set this when they hold a secret: a redirect to another scheme, host or port
    // then fails.
    bool sameOriginOnly = false;
    // Clear it to manage cookies by hand: the cache pays no heed to ports.
    bool usesCookieCache = true;
};

struct HttpResponse {
    // A whole reply arrived, with a status from 200 to 299.
    bool Succeeded() const { return error.isEmpty(); }
    QString Text() const { return QString::fromUtf8(body); }
    // Whatever the letter case of the name. Each Set-Cookie line is a value of its own.
    QByteArrayList HeaderValues(const QByteArray& name) const;

    // 0 when no reply arrived.
    int status = 0;
    // Safe to log: it never quotes the URL's path or query.
    QString error{};
    HttpHeaders headers{};
    QByteArray body{};
};

class HttpClient : public QObject, public Singleton<HttpClient> {
public:
    // Never raises. The request is aborted when its task dies.
    Task<HttpResponse> Send(HttpRequest request);
    Task<HttpResponse> Get(const QString& url, std::optional<double> timeout = std::nullopt);

    void ClearCookies();

    // Setting up the network takes long enough to be seen, so requests are held back until the engine calls this,
    // once the first frame is on the screen.
    void Open();

private:
    class Exchange;

    QNetworkAccessManager& Network();

    bool _isOpen = false;
    std::vector<Pending<>> _heldBack;
    QNetworkAccessManager* _network = nullptr;
};
