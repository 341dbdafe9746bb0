// A content snapshot: a configuration and the texts of every content file, checked as one unit. The app starts from
// one without waiting for the network, and fetches the next launch's in the background.
#pragma once

#include "engine/time/Task.h"
#include "foundation/config/AppConfig.h"
#include "foundation/content/ResourceStorage.h"

class RuStoreLocalContent {
public:
    using Definitions = std::vector<ResourceStorage::DataItem>;
    using ConfigParser = std::function<std::optional<AppConfig>(const QByteArray&)>;
    // Texts by file name.
    using FileTexts = QHash<QString, QByteArray>;

    // What the snapshot file holds. Its texts are exactly as stored or downloaded, so still tokens where encrypted.
    struct Payload {
        static constexpr int CurrentSchema = 1;

        int schema = CurrentSchema;
        QByteArray config{};
        std::optional<FileTexts> resources{};
    };

    static constexpr const char* LogPrefix = "[GooglePlayStartup]";

    static QString CachePath();

    // Raises InvalidDataError for a failed check, or the error of a text that cannot be decrypted or parsed.
    static RuStoreLocalContent Create(std::optional<Payload> payload, const Definitions& definitions,
                                      const ConfigParser& parse, int minimumVersion);
    // None when there is no file or, with a warning, when it is unfit.
    static std::optional<RuStoreLocalContent> Read(const QString& path, const Definitions& definitions,
                                                   const ConfigParser& parse, int minimumVersion);
    void Save(const QString& path) const;

    // Saves the server's content at `path`, if it is complete, valid and no older than `active`.
    static Task<> Refresh(QString configUrl, QString configName, RuStoreLocalContent active, Definitions definitions,
                          ConfigParser parse, QString path);

    AppConfig Config;
    std::shared_ptr<ResourceStorage> Storage;
    Payload Data;

private:
    RuStoreLocalContent() = default;

    static bool HasSecureContentUrl(const AppConfig& config);
    static void LogRejection(const QString& event, const std::exception& error);
};
