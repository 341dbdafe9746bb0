/*
 * Chooses the content that the run starts with and announces it on the event bus. Initialize must
 * come first, since it keeps the definitions that RefreshData checks the content against.
 * RefreshData then publishes the configuration, swaps in the checked storage, records the version,
 * triggers the event and starts the refresh. The download handlers are another way in: they fill
 * the storage item by item, and CheckDataState triggers the same event once the whole storage has
 * succeeded.
 */
#include "foundation/content/ToolsDataManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/events/EventBus.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "foundation/config/AppConfigManager.h"
#include "foundation/content/RuStoreLocalContent.h"
#include "foundation/settings/ToolsManager.h"

namespace {

constexpr const char* ContentVersionKey = "ContentVersion";

// No configuration counts as version 0, so it sets no lower bound above zero.
int VersionOf(const AppConfig* config)
{
    return config ? config->latestContentVersion : 0;
}

std::optional<AppConfig> ParseConfig(const QByteArray& text)
{
    return AppConfigManager::Instance()->ParseStoredConfig(text);
}

// Reads past the cache to the built-in copies. A file without one is left out here, and Create
// then raises for it as incomplete.
RuStoreLocalContent::Payload BuiltInPayload(const RuStoreLocalContent::Definitions& definitions)
{
    RuStoreLocalContent::FileTexts texts;
    for (const ResourceStorage::DataItem& item : definitions) {
        if (const auto builtIn = DownloadManager::ReadResourceInfoFromFile(item.Filename, false, true))
            texts.insert(item.Filename, builtIn->Data);
    }
    return {.config = AppConfigManager::Instance()->BundledConfigText(), .resources = texts};
}

RuStoreLocalContent StartupContent(const RuStoreLocalContent::Definitions& definitions)
{
    // The bundled version is the floor for a saved snapshot. With 20 in the bundle, a snapshot of
    // 19 is rejected and the built-in content is used, while one of 20 is taken.
    const int minimumVersion = VersionOf(AppConfigManager::Instance()->ConfigFromBundle());
    // With useLocalCache set, the snapshot is not even looked for and the built-in content is
    // used.
    if (!ToolsManager::Settings()->useLocalCache) {
        const QString path = RuStoreLocalContent::CachePath();
        if (auto saved = RuStoreLocalContent::Read(path, definitions, ParseConfig, minimumVersion))
            return std::move(*saved);
    }
    return RuStoreLocalContent::Create(BuiltInPayload(definitions), definitions, ParseConfig, minimumVersion);
}

} // namespace

void ToolsDataManager::Initialize(std::vector<ResourceStorage::DataItem> items)
{
    if (_isLocalContentReady)
        return;
    // The list is copied here and moved on the next line, so these two cannot change places.
    _storage = std::make_shared<ResourceStorage>(items);
    _localDefinitions = std::move(items);
}

void ToolsDataManager::RefreshData()
{
    if (_isLocalContentReady)
        return;
    RuStoreLocalContent content = StartupContent(_localDefinitions);

    AppConfigManager* configs = AppConfigManager::Instance();
    configs->UseStartupConfig(content.Config);
    // The flag and the storage are set before the event goes out, so a listener can read the new
    // resources, and a call to Initialize or RefreshData from it returns at once.
    _isLocalContentReady = true;
    _storage = content.Storage;
    const int version = content.Config.latestContentVersion;
    Preferences::Instance()->SetInt(ContentVersionKey, version);
    Log::Info(Format("{0} local_content_ready version={1}", RuStoreLocalContent::LogPrefix, version));
    OnFinishPreparingContent();

    if (const ToolsSettings* settings = ToolsManager::Settings(); !settings->useLocalCache) {
        StartTask(RuStoreLocalContent::Refresh(settings->ConfigURL(), configs->ConfigResourceName(), std::move(content),
                                               _localDefinitions, ParseConfig, RuStoreLocalContent::CachePath()));
    }
}

QHash<QString, StringTable> ToolsDataManager::GetLocalizations() const
{
    QHash<QString, StringTable> tables;
    if (!_storage)
        return tables;
    for (const QString& name : Resources()->GetAllKeys().filter("localizations")) {
        // The locale is the part after the last underscore: "localizations_en" gives "en". A name
        // that ends in an underscore gives no code and is skipped.
        const QString code = name.section('_', -1);
        if (const StringTable* table = Resources()->GetData<StringTable>(name); table && !code.isEmpty())
            tables.insert(code, *table);
    }
    return tables;
}

// Call this after Initialize, which creates the storage it walks. An undeclared name gives false.
bool ToolsDataManager::IsBuiltIn(const QString& name) const
{
    bool isBuiltIn = false;
    _storage->ForEach([&](const ResourceStorage::DataItem& item) {
        // The leading `::` is needed because the member function Resources hides the class of that
        // name.
        if (item.Name == name)
            isBuiltIn = item.Json == ::Resources::Instance()->LoadUtf8("content/" + name);
    });
    return isBuiltIn;
}

void ToolsDataManager::OnFinishPreparingContent()
{
    EventBus::Trigger(FinishPreparingContentEvent);
}

void ToolsDataManager::OnOnDownloadSuccess(const QString&, const DownloadManager::ResourceInfo& resource)
{
    if (_storage)
        _storage->SetSuccessState(resource.Name, resource.Data);
    CheckDataState();
}

void ToolsDataManager::OnOnDownloadFailed(const QString& fileName)
{
    if (_storage)
        _storage->SetFailedState(fileName);
    CheckDataState();
}

void ToolsDataManager::CheckDataState()
{
    // Runs after each download signal. One pending or failed item holds the event back, and a
    // further success after completion triggers it again.
    if (!_storage || _storage->CurrentState() != ResourceStorage::DataItemState::Success)
        return;
    Preferences::Instance()->SetInt(ContentVersionKey, VersionOf(AppConfigManager::Instance()->Config()));
    OnFinishPreparingContent();
}

DownloadManager::CachingStrategy ToolsDataManager::DefineCachingStrategy() const
{
    using enum DownloadManager::CachingStrategy;
    if (ToolsManager::Settings()->useLocalCache)
        return UseBundleCache;

    const int builtIn = VersionOf(AppConfigManager::Instance()->ConfigFromBundle());
    const int saved = Preferences::Instance()->GetInt(ContentVersionKey);
    const int latest = VersionOf(AppConfigManager::Instance()->Config());
    Log::Info(Format("ToolsDataManager: bundleContentVersion:{0} savedContentVersion:{1} latestContentVersion:{2}",
                     builtIn, saved, latest));
    // With 12 built in and 12 latest, the bundle serves. With 10 built in and 12 latest, a saved
    // 11 invalidates the cache and a saved 12 uses it.
    if (builtIn >= latest)
        return UseBundleCache;
    return saved < latest ? InvalidateCache : UseCache;
}
