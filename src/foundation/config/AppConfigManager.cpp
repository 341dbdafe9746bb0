/*
 * Brings the app from waking to an active configuration. Awake reads the built-in file, connects
 * to the download signals and starts a task. At the next physics step that task either activates
 * the built-in configuration and finishes, or asks for a download whose signals lead to the
 * finish. These routes all end in OnFinish, where _isCompleted lets just the first call through.
 */
#include "foundation/config/AppConfigManager.h"

#include "engine/Log.h"
#include "engine/device/Device.h"
#include "foundation/crypto/FernetClient.h"
#include "foundation/saves/KivoToolsJsonSaveMethod.h"
#include "foundation/settings/ToolsManager.h"

namespace {

// Takes the file in its stored form and uses the first array element alone: in
// [{"id":1,"data":{...}},{"id":2}] the second is ignored. Unusable input raises, which
// DeserializeConfig turns into a log line and no value.
AppConfig ParseConfigFile(const QByteArray& stored)
{
    const Json file =
        ParseJson(ToolsManager::Settings()->UseContentEncryption ? FernetClient::Decrypt(stored) : stored);
    if (!file.is_array())
        throw JsonError("Expected a JSON array.");
    if (file.empty())
        throw JsonError("JSON array is empty.");
    std::optional<AppConfig> config = file.front().get<AppConfigWrapper>().data;
    if (!config)
        throw JsonError("The first element has no data.");
    return std::move(*config);
}

void LogLoaded(const QString& line)
{
    Log::Info(line);
    Log::Info(TypeName(typeid(AppConfig)));
}

} // namespace

void AppConfigManager::SetConfig(AppConfig config)
{
    // Stored first, so that Config() already gives the new configuration to whatever the download
    // manager's update sets off.
    _config = std::move(config);
    DownloadManager::Instance()->UpdateConfiguration(*_config);
}

std::optional<AppConfig>
AppConfigManager::DeserializeConfig(const std::optional<DownloadManager::ResourceInfo>& resource)
{
    try {
        // Raised here so that a missing file is logged in the same way as a broken one.
        if (!resource)
            throw std::invalid_argument("There is no configuration file.");
        return ParseConfigFile(resource->Data);
    } catch (const std::exception& error) {
        Log::Error(QString("AppConfigManager: failed loading from cache, error: ") + error.what());
        return std::nullopt;
    }
}

std::optional<AppConfig> AppConfigManager::ParseStoredConfig(const QByteArray& text) const
{
    return DeserializeConfig(DownloadManager::ResourceInfo{_resourceName, text});
}

void AppConfigManager::OnFinish()
{
    // The flag is set before the hook runs, so a call made from inside the hook returns at once.
    // Without a configurator the flag stays untouched.
    if (!_configurator || std::exchange(_isCompleted, true))
        return;
    Log::Info("AppConfigManager: FetchCompleted");
    try {
        _configurator->OnFinish();
    } catch (const std::exception& error) {
        Log::Error(QString("AppConfigManager: the start-up cannot finish: ") + error.what());
    }
    emit startupEnded();
}

void AppConfigManager::Awake()
{
    // The same setting decides in ParseConfigFile whether to decrypt, so name and format go
    // together.
    _resourceName = ToolsManager::Settings()->UseContentEncryption ? "appconfig_android.bin" : "appconfig_android.json";

    _configurator = dynamic_cast<IAppConfigManagerConfigurator*>(managerConfigurator);
    if (!_configurator) {
        Log::Error("Unable to get IAppConfigManagerConfigurator interface from managerConfigurator, make sure you've "
                   "created AppConfigManager Configurator");
        return;
    }
    _configurator->OnAwake();

    ReadBundledConfig();
    SaveService::Instance()->SetMethod(std::make_unique<KivoToolsJsonSaveMethod>());
    _wasOfflineAtWake = !Device::Instance()->IsInternetReachable();

    const DownloadManager* downloads = DownloadManager::Instance();
    connect(downloads, &DownloadManager::OnDownloadSuccess, this, &AppConfigManager::OnDownloadSuccess);
    connect(downloads, &DownloadManager::OnDownloadFailed, this, &AppConfigManager::OnDownloadFailed);
    StartTask(DownloadAppConfig());
    _hasBegun = true;
}

void AppConfigManager::Start()
{
    // Awake left early, so no task or download will reach OnFinish, and the signal has to come
    // from here.
    if (!_hasBegun)
        emit startupEnded();
}

void AppConfigManager::ReadBundledConfig()
{
    const auto resource = DownloadManager::ReadResourceInfoFromFile(_resourceName, false, true);
    _configFromBundle = DeserializeConfig(resource);
    if (_configFromBundle) {
        LogLoaded("AppConfigManager: Config from bundle has been loaded");
        _bundledConfigText = resource->Data;
    }
}

Task<> AppConfigManager::DownloadAppConfig()
{
    // Leaves Awake before anything can finish, even when the built-in configuration is ready.
    co_await NextPhysicsStep();
    if (_configFromBundle) {
        // A copy, because ConfigFromBundle() must still have the built-in one after SetConfig
        // replaces the active one.
        SetConfig(*_configFromBundle);
        Log::Info("[GooglePlayStartup] local_config_ready");
        OnFinish();
        co_return;
    }

    using enum DownloadManager::CachingStrategy;
    DownloadManager::Instance()->Download(_resourceName,
                                          ToolsManager::Settings()->useLocalCache ? UseBundleCache : CacheRefresh);
}

void AppConfigManager::OnDownloadSuccess(const QString& name, const DownloadManager::ResourceInfo& resource)
{
    // The signal reports other resources as well, and a late result must not replace the
    // configuration the game has started with.
    if (name != _resourceName || _isCompleted)
        return;
    // A file that cannot be parsed leaves the previous configuration active, and may still end the
    // start-up below.
    if (std::optional<AppConfig> config = DeserializeConfig(resource)) {
        LogLoaded("AppConfigManager: Data loaded");
        SetConfig(std::move(*config));
    }
    // Online, a cached copy is followed by the server's.
    if (_wasOfflineAtWake || !resource.IsCached)
        OnFinish();
}

void AppConfigManager::OnDownloadFailed(const QString& name)
{
    // A cached copy that was applied earlier stays active. Otherwise the start-up ends with no
    // configuration.
    if (name == _resourceName)
        OnFinish();
}
