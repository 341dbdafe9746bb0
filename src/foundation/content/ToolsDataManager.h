// The content store: prepares the resources that the game declares, and serves them for the rest of the run.
#pragma once

#include "foundation/content/ResourceStorage.h"
#include "foundation/downloads/DownloadManager.h"

class ToolsDataManager : public SceneComponent, public PersistentSingleton<ToolsDataManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    // The bus event that says the content is ready.
    static constexpr const char* FinishPreparingContentEvent = "ToolsFinishPreparingContent";

    // These two do nothing once the content is ready.
    void Initialize(std::vector<ResourceStorage::DataItem> items);
    // Takes the saved snapshot, or else the built-in content, and starts the background refresh. Raises, changing
    // nothing, when the built-in content is needed and fails its checks.
    void RefreshData();

    // Null before Initialize.
    ResourceData* Resources() const { return _storage ? &_storage->Resources : nullptr; }
    // The string tables by locale code.
    QHash<QString, StringTable> GetLocalizations() const;
    // Whether that resource was made from the very text that the app carries.
    bool IsBuiltIn(const QString& name) const;
    void OnFinishPreparingContent();

    // For filling the store from downloads instead of a snapshot.
    void OnOnDownloadSuccess(const QString& fileName, const DownloadManager::ResourceInfo& resource);
    void OnOnDownloadFailed(const QString& fileName);
    void CheckDataState();
    DownloadManager::CachingStrategy DefineCachingStrategy() const;

private:
    std::shared_ptr<ResourceStorage> _storage;
    std::vector<ResourceStorage::DataItem> _localDefinitions;
    bool _isLocalContentReady = false;
};
