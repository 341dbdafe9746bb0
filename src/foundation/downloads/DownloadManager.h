// Fetches named files from the content server, with retries, a cache in the data folder and the built-in copy to fall
// back on. Every outcome is one of the two signals.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/scene/SceneComponent.h"

struct AppConfig;

class DownloadManager : public SceneComponent, public PersistentSingleton<DownloadManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int retryCount MEMBER retryCount)
    Q_PROPERTY(double retryDelay MEMBER retryDelay)
    Q_PROPERTY(double timeout MEMBER timeout)

public:
    enum class CachingStrategy {
        // The built-in copy, with no request.
        UseBundleCache = 0,
        // The cached copy; the server's only when there is none.
        UseCache = 1,
        // The server's copy, leaving the cache alone.
        NoCache = 2,
        // The server's copy, after deleting the cached one.
        InvalidateCache = 3,
        // The cached copy at once, then the server's.
        CacheRefresh = 4,
    };

    struct ResourceInfo {
        QString Text() const { return QString::fromUtf8(Data); }

        QString Name;
        QByteArray Data;
        bool IsCached = false;
    };

    void SetConfigUrl(const QString& url);
    // A configuration without a content URL leaves the address as it was.
    void UpdateConfiguration(const AppConfig& config);

    // `baseUrl` ends in "/".
    Task<> DownloadResource(QString fileName, QString baseUrl, CachingStrategy cachingStrategy);
    void Download(const QString& fileName, CachingStrategy cachingStrategy);
    // The seconds before a download's first retry, its second, and so on.
    double RetryDelay(int retry) const { return retryDelay * retry; }

    // The cached copy unless `useBundle`; failing that, the built-in one unless `isCached`.
    static std::optional<ResourceInfo> ReadResourceInfoFromFile(const QString& fileName, bool isCached, bool useBundle);
    static QString CachePath(const QString& fileName);

    // None for anything but a PNG, JPEG, GIF or WebP picture of a sensible size.
    static Task<std::optional<Sprite>> DownloadRemoteTexture(QString url);

    QString ConfigUrl;
    int retryCount = 2;
    double retryDelay = 3;
    double timeout = 3;

signals:
    void OnDownloadSuccess(const QString& fileName, const DownloadManager::ResourceInfo& resource);
    void OnDownloadFailed(const QString& fileName);

private:
    // Does what the strategy asks before a request, and tells whether one is to be sent.
    bool Prepare(const QString& fileName, CachingStrategy strategy);
    bool DeliverCachedCopy(const QString& fileName);
    void Deliver(const ResourceInfo& resource, CachingStrategy strategy);
    void FallBack(const QString& fileName, CachingStrategy strategy);
};
