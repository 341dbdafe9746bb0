// The settings of one build: its servers, keys and store identifiers. They come from assets/settings.
#pragma once

#include "engine/Json.h"

#include <QStringList>

enum class ServerEnvironment { Production = 0, NonProduction = 1 };

enum class AndroidStore { GooglePlay = 0, RuStore = 1 };

struct ToolsSettings {
    bool IsProduction() const { return Environment == ServerEnvironment::Production; }
    const QString& BaseURL() const { return IsProduction() ? ProductionBaseURL : NonProdBaseURL; }
    const QString& ConfigURL() const { return IsProduction() ? AndroidProductionConfigURL : AndroidNonProdConfigURL; }

    QString ServerAppName;
    ServerEnvironment Environment = ServerEnvironment::Production;
    ::AndroidStore AndroidStore = ::AndroidStore::GooglePlay;

    QString ProductionBaseURL;
    QString NonProdBaseURL;
    QString iOSProductionConfigURL;
    QString iOSNonProdConfigURL;
    QString AndroidProductionConfigURL;
    QString AndroidNonProdConfigURL;

    // The app configuration is a Fernet token, made with this key.
    bool UseContentEncryption = false;
    QString ContentEncryptionKey;

    int TargetFrameRate = 60;
    QString AndroidAppId;
    QString IOSAppId;
    QString deeplinkURL;

    // Keeps the app on its built-in content.
    bool useLocalCache = false;
    QStringList filenames;

    QString SupportEmail;
    QString SiblingAppId;
    QString StartScene;
};

void from_json(const Json& json, ToolsSettings& settings);
