/*
 * Turns a request into one Qt network call and hands the result to the task that awaits it. Send
 * checks the address, waits until Open has been called, then keeps an Exchange in its own
 * coroutine frame, so that the request lives no longer than the task. The exchange gathers the
 * body as it arrives; completion, a timeout or an oversized body, whichever comes first, resolves
 * its outcome.
 */
#include "engine/net/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>

namespace {

QNetworkRequest ToQt(const HttpRequest& request)
{
    QNetworkRequest converted(request.url);
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           request.sameOriginOnly ? QNetworkRequest::SameOriginRedirectPolicy
                                                  : QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!request.usesCookieCache) {
        converted.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        converted.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    // A name given twice keeps only its last value, because setRawHeader overwrites.
    for (const auto& [name, value] : request.headers)
        converted.setRawHeader(name, value);
    // Qt would put the remembered cookies in place of the caller's.
    if (converted.hasRawHeader("Cookie"))
        converted.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    return converted;
}

QNetworkReply* Begin(QNetworkAccessManager& network, const HttpRequest& request)
{
    // Qt follows redirects properly only for the methods that it knows by name.
    if (request.method == "GET")
        return network.get(ToQt(request));
    if (request.method == "POST")
        return network.post(ToQt(request), request.body);
    return network.sendCustomRequest(ToQt(request), request.method, request.body);
}

} // namespace

// One request under way. Destroying it aborts the request.
class HttpClient::Exchange : public QObject {
public:
    Exchange(QNetworkAccessManager& network, const HttpRequest& request)
        : _reply(Begin(network, request))
        , _maxReplyBytes(request.maxReplyBytes)
    {
        connect(_reply, &QNetworkReply::readyRead, this, &Exchange::Receive);
        connect(_reply, &QNetworkReply::finished, this, [this] { End(ReplyError()); });
        // The time starts here, so a wait for Open does not count. The timer can outlast the
        // exchange, hence the QPointer.
        if (request.timeout) {
            FrameLoop::Instance()->After(*request.timeout, [self = QPointer(this)] {
                if (self)
                    self->End("The request timed out.");
            });
        }
    }

    ~Exchange() override
    {
        if (!_reply)
            return;
        // abort() emits finished at once, which would call End on an object that is being
        // destroyed. The reply is deleted later because this may run inside one of its own
        // signals, by way of End.
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }

    Pending<HttpResponse> outcome;

private:
    int Status() const { return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    QString ReplyError() const
    {
        // Qt's own text for an error status quotes the URL.
        if (_reply->error() != QNetworkReply::NoError && Status() < 400)
            return _reply->errorString();
        return Status() / 100 == 2 ? QString() : "The server answered with status " + QString::number(Status()) + ".";
    }

    void Receive()
    {
        // Reads at most one byte past the limit, enough to tell too large from just full: with a
        // limit of 10 and 8 bytes held, it asks for 3.
        _body += _reply->read(_maxReplyBytes - _body.size() + 1);
        if (_body.size() > _maxReplyBytes) {
            _body.clear();
            End("The reply is too large.");
        }
    }

    void End(const QString& error)
    {
        // The task continues inside Resolve and destroys this object.
        const Pending<HttpResponse> waiting = outcome;
        // After a timeout the status may be 200 and the body partial, so only the error tells
        // success.
        waiting.Resolve({Status(), error, _reply->rawHeaderPairs(), std::move(_body)});
    }

    QPointer<QNetworkReply> _reply;
    qsizetype _maxReplyBytes;
    QByteArray _body;
};

QByteArrayList HttpResponse::HeaderValues(const QByteArray& name) const
{
    QByteArrayList values;
    for (const auto& [header, value] : headers) {
        // Qt joins repeated Set-Cookie lines with newlines; splitting makes them separate values
        // again.
        if (header.compare(name, Qt::CaseInsensitive) == 0)
            values += value.split('\n');
    }
    return values;
}

Task<HttpResponse> HttpClient::Send(HttpRequest request)
{
    if (const QUrl url(request.url); !url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
        HttpResponse refused{.error = "Only http and https addresses can be requested."};
        co_return refused;
    }
    if (!_isOpen) {
        const Pending<> opened = _heldBack.emplace_back();
        co_await opened;
    }
    const Exchange exchange(Network(), request);
    co_return co_await exchange.outcome;
}

Task<HttpResponse> HttpClient::Get(const QString& url, std::optional<double> timeout)
{
    return Send({.url = url, .timeout = timeout});
}

void HttpClient::ClearCookies()
{
    // The manager owns its jar and deletes the old one. Before the first request there is none to
    // clear.
    if (_network)
        _network->setCookieJar(new QNetworkCookieJar(_network));
}

void HttpClient::Open()
{
    // Set first, so that a request sent while the others resume is not held back.
    _isOpen = true;
    for (const Pending<>& request : std::exchange(_heldBack, {}))
        request.Resolve();
}

QNetworkAccessManager& HttpClient::Network()
{
    if (!_network)
        _network = new QNetworkAccessManager(this);
    return *_network;
}
