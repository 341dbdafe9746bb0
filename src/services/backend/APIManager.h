// The client of our back end: JSON requests that carry the guest's session as a cookie. Each is a task that reports
// through its callbacks, either of which may be absent. Nothing is retried.
#pragma once

#include "engine/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneComponent.h"

struct GuestSession {
    QString sessionId;
};

class APIManager : public SceneComponent, public PersistentSingleton<APIManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    struct APIRequestError {
        QString ToString() const { return Error.isEmpty() ? "HTTP " + QString::number(StatusCode) : Error; }

        // 0 when no reply arrived.
        qint64 StatusCode;
        QString Error;
        QString ResponseText;
        QString Url;
    };

    template <class T>
    using Callback = std::function<void(const T&)>;

    template <class T>
    Task<> GetRequest(const QString& endpoint, Callback<T> onSuccess, Callback<QString> onError)
    {
        return SendRequest(PrepareGet(endpoint), onSuccess, onError);
    }

    template <class T>
    Task<> GetRequestWithDetails(const QString& endpoint, Callback<T> onSuccess, Callback<APIRequestError> onError)
    {
        return SendRequestWithDetails(PrepareGet(endpoint), onSuccess, onError);
    }

    template <class T>
    Task<> PostRequest(const QString& endpoint, const Json& postData, Callback<T> onSuccess, Callback<QString> onError)
    {
        return SendRequest(PreparePost(endpoint, postData), onSuccess, onError);
    }

    template <class T>
    Task<> SendRequest(const HttpRequest& request, Callback<T> onSuccess, Callback<QString> onError)
    {
        return SendRequestWithDetails(request, onSuccess, [onError](const APIRequestError& error) {
            if (onError)
                onError(error.ToString());
        });
    }

    // An error that `onSuccess` raises goes to `onError`, like a reply that is no T.
    template <class T>
    Task<> SendRequestWithDetails(const HttpRequest& request, Callback<T> onSuccess, Callback<APIRequestError> onError)
    {
        const auto readReply = [onSuccess](const Json& json) {
            const T reply = json.get<T>();
            if (onSuccess)
                onSuccess(reply);
        };
        return Exchange(request, readReply, onError);
    }

    static std::optional<QString> ParseSessionIdFromCookie(const QString& cookieString);

private:
    HttpRequest Prepare(const QString& endpoint);
    HttpRequest PrepareGet(const QString& endpoint);
    HttpRequest PreparePost(const QString& endpoint, const Json& postData);
    Task<> Exchange(HttpRequest request, Callback<Json> readReply, Callback<APIRequestError> onError);

    void LoadSession();
    void AppendSessionHeader(HttpRequest& request);
    static std::optional<QString> GetSessionIdFromResponse(const HttpResponse& response);
    void SetSessionID(const QString& sessionId);
    void SaveSession() const;

    std::optional<GuestSession> _guestSession;
};
