// Starts the app: makes the built-in configuration active, or a downloaded one in a build that has none, and then
// hands over to the game. Everyone reads the active configuration here.
#pragma once

#include "foundation/config/AppConfig.h"
#include "foundation/config/IAppConfigManagerConfigurator.h"
#include "foundation/downloads/DownloadManager.h"

class AppConfigManager : public SceneComponent, public PersistentSingleton<AppConfigManager> {
    Q_OBJECT
    QML_ELEMENT
    // An object that implements IAppConfigManagerConfigurator.
    Q_PROPERTY(QObject* managerConfigurator MEMBER managerConfigurator)

public:
    // As in IsEnabled(&AppConfig::news). False without a manager, a configuration or that section.
    template <class Section>
    static bool IsEnabled(std::optional<Section> AppConfig::*section)
    {
        const AppConfig* config = Instance() ? Instance()->Config() : nullptr;
        return config && config->*section && (config->*section)->enabled;
    }

    // The active configuration, else the built-in one, else null.
    const AppConfig* Config() const { return _config ? &*_config : ConfigFromBundle(); }
    void SetConfig(AppConfig config);
    void UseStartupConfig(AppConfig config) { SetConfig(std::move(config)); }

    const AppConfig* ConfigFromBundle() const { return _configFromBundle ? &*_configFromBundle : nullptr; }
    // As stored, so still a token in a build with content encryption.
    const QByteArray& BundledConfigText() const { return _bundledConfigText; }
    const QString& ConfigResourceName() const { return _resourceName; }

    // These log why they give none.
    static std::optional<AppConfig> DeserializeConfig(const std::optional<DownloadManager::ResourceInfo>& resource);
    std::optional<AppConfig> ParseStoredConfig(const QByteArray& text) const;

    // Ends the start-up, once.
    void OnFinish();

    QObject* managerConfigurator = nullptr;

signals:
    // Once, however the start-up ended, and not before the first frame. If it failed, the log says why.
    void startupEnded();

private:
    void Awake() override;
    void Start() override;

    void ReadBundledConfig();
    Task<> DownloadAppConfig();
    void OnDownloadSuccess(const QString& name, const DownloadManager::ResourceInfo& resource);
    void OnDownloadFailed(const QString& name);

    IAppConfigManagerConfigurator* _configurator = nullptr;
    QString _resourceName;
    std::optional<AppConfig> _config;
    std::optional<AppConfig> _configFromBundle;
    QByteArray _bundledConfigText;
    bool _wasOfflineAtWake = false;
    bool _hasBegun = false;
    bool _isCompleted = false;
};
