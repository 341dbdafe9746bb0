/*
 * Delivers a named file from the cache, the server or the app's own resources, as the caching
 * strategy asks. DownloadResource lets Prepare serve or clear local copies and decide whether to
 * send a request, then passes the reply to Deliver, or to FallBack once the retries run out.
 * Deliver updates the cache before it emits the signal, so a listener runs after the write was
 * tried.
 */
#include "foundation/downloads/DownloadManager.h"

#include <QFileInfo>

#include "engine/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "foundation/config/AppConfig.h"

#include <QMetaMethod>

namespace {

// A download does not fail for a cache that cannot be used.
void WithCache(const std::function<void()>& access)
{
    // Only FileError is absorbed; any other exception still reaches the caller.
    try {
        access();
    } catch (const FileError& error) {
        Log::Warning(QString("DownloadManager: cannot use the cache file ") + error.what());
    }
}

QString WithoutExtension(const QString& fileName)
{
    // Cuts at the last dot, so "texts.v2.json" becomes "texts.v2".
    return fileName.contains('.') ? fileName.first(fileName.lastIndexOf('.')) : fileName;
}

} // namespace

void DownloadManager::SetConfigUrl(const QString& url)
{
    ConfigUrl = url.endsWith('/') ? url : url + '/';
}

void DownloadManager::UpdateConfiguration(const AppConfig& config)
{
    if (!config.contentUrl.isEmpty())
        SetConfigUrl(config.contentUrl);
}

// The names are taken by value because the coroutine goes on after its caller's strings may be
// gone.
Task<> DownloadManager::DownloadResource(QString fileName, QString baseUrl, CachingStrategy cachingStrategy)
{
    const QString url = baseUrl + fileName;
    // Prepare runs again before each retry, so CacheRefresh can deliver the cached copy more than
    // once. With the default settings there are up to three requests, with waits of 3 and 6
    // seconds between them.
    for (int retries = 0; Prepare(fileName, cachingStrategy); ++retries) {
        Log::Info("DownloadResource:" + url);
        const HttpResponse response = co_await HttpClient::Instance()->Get(url, timeout);
        if (response.Succeeded()) {
            Deliver({fileName, response.body}, cachingStrategy);
            break;
        }
        if (retries >= retryCount) {
            FallBack(fileName, cachingStrategy);
            break;
        }
        co_await Seconds(RetryDelay(retries + 1));
    }
}

void DownloadManager::Download(const QString& fileName, CachingStrategy cachingStrategy)
{
    StartTask(DownloadResource(fileName, ConfigUrl, cachingStrategy));
}

std::optional<DownloadManager::ResourceInfo> DownloadManager::ReadResourceInfoFromFile(const QString& fileName,
                                                                                       bool isCached, bool useBundle)
{
    // The flags pick the sources: false and true read just the built-in copy, true and false just
    // the cached one, and two falses try the cache first.
    if (!useBundle && Files::Exists(CachePath(fileName)))
        return ResourceInfo{fileName, Files::Read(CachePath(fileName)), isCached};
    if (!isCached) {
        if (const auto builtIn = Resources::Instance()->LoadUtf8("content/" + WithoutExtension(fileName)))
            return ResourceInfo{fileName, *builtIn};
    }
    Log::Error("File not found: " + fileName);
    return std::nullopt;
}

QString DownloadManager::CachePath(const QString& fileName)
{
    // Directories in the name are dropped, so "a/x.json" and "b/x.json" share one cache file.
    return DataFolder::Instance()->Path(QFileInfo(fileName).fileName());
}

bool DownloadManager::Prepare(const QString& fileName, CachingStrategy strategy)
{
    switch (strategy) {
    case CachingStrategy::UseBundleCache:
        // Deliver also copies the built-in text into the cache under this strategy.
        if (const auto builtIn = ReadResourceInfoFromFile(fileName, false, true))
            Deliver(*builtIn, strategy);
        else
            emit OnDownloadFailed(fileName);
        return false;
    case CachingStrategy::UseCache:
        return !DeliverCachedCopy(fileName);
    case CachingStrategy::NoCache:
        break;
    case CachingStrategy::InvalidateCache:
        WithCache([&] { Files::Delete(CachePath(fileName)); });
        break;
    case CachingStrategy::CacheRefresh:
        DeliverCachedCopy(fileName);
        break;
    }
    return true;
}

bool DownloadManager::DeliverCachedCopy(const QString& fileName)
{
    if (!Files::Exists(CachePath(fileName)))
        return false;
    // With nobody listening the file is not read but still counts as delivered, so UseCache sends
    // no request.
    if (!isSignalConnected(QMetaMethod::fromSignal(&DownloadManager::OnDownloadSuccess)))
        return true;

    std::optional<ResourceInfo> cached;
    // A cached file that cannot be read leaves this empty, and UseCache then turns to the server.
    WithCache([&] { cached = ReadResourceInfoFromFile(fileName, true, false); });
    if (cached)
        emit OnDownloadSuccess(fileName, *cached);
    return cached.has_value();
}

void DownloadManager::Deliver(const ResourceInfo& resource, CachingStrategy strategy)
{
    if (strategy != CachingStrategy::NoCache)
        WithCache([&] { Files::Write(CachePath(resource.Name), resource.Data); });
    emit OnDownloadSuccess(resource.Name, resource);
}

void DownloadManager::FallBack(const QString& fileName, CachingStrategy strategy)
{
    if (const auto builtIn = ReadResourceInfoFromFile(fileName, false, true)) {
        Log::Warning("Download failed for " + fileName + "; using bundled resource fallback.");
        Deliver(*builtIn, strategy);
    } else {
        emit OnDownloadFailed(fileName);
    }
}
