/*
 * Looks for newer content while the app runs and saves it for the next launch. Refresh fetches the
 * configuration, compares its content version with the active one, fetches the content files if it
 * is higher, and saves everything as one snapshot. A failed request ends the refresh before
 * anything is saved.
 */
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/net/HttpClient.h"
#include "foundation/content/RuStoreLocalContent.h"

namespace {

constexpr double RequestTimeout = 3;

// None when the request fails, which is logged as `failureEvent`.
Task<std::optional<QByteArray>> Fetch(QString baseUrl, QString fileName, const char* failureEvent)
{
    // "host/a//" and "b.json" give "host/a/b.json", with a single slash between them.
    while (baseUrl.endsWith('/'))
        baseUrl.chop(1);
    const HttpResponse response = co_await HttpClient::Instance()->Get(baseUrl + '/' + fileName, RequestTimeout);
    if (response.Succeeded())
        co_return response.body;
    Log::Info(Format("{0} {1} http={2}", RuStoreLocalContent::LogPrefix, failureEvent, response.status));
    co_return std::nullopt;
}

} // namespace

Task<> RuStoreLocalContent::Refresh(QString configUrl, QString configName, RuStoreLocalContent active,
                                    Definitions definitions, ConfigParser parse, QString path)
{
    const auto configText = co_await Fetch(configUrl, configName, "background_config_unavailable");
    if (!configText)
        co_return;
    const std::optional<AppConfig> config = parse(*configText);
    const int activeVersion = active.Config.latestContentVersion;
    // With version 7 active, 6 stops here, 7 saves the new configuration with the files already in
    // use, and 8 fetches every file.
    if (!config || config->latestContentVersion < activeVersion || !HasSecureContentUrl(*config))
        co_return;

    Payload payload{.config = *configText, .resources = active.Data.resources};
    if (config->latestContentVersion > activeVersion) {
        // Emptied first, so that no file of the old version is left among the new ones.
        payload.resources->clear();
        for (const ResourceStorage::DataItem& item : definitions) {
            const auto text = co_await Fetch(config->contentUrl, item.Filename, "background_content_incomplete");
            // One missing file gives up the whole update, since a snapshot must not lack part of
            // its version.
            if (!text)
                co_return;
            payload.resources->insert(item.Filename, *text);
        }
    }

    try {
        Create(std::move(payload), definitions, parse, activeVersion).Save(path);
        Log::Info(Format("{0} update_saved_for_next_launch version={1}", LogPrefix, config->latestContentVersion));
    } catch (const std::exception& error) {
        LogRejection("background_snapshot_rejected", error);
    }
}
