// Firebase as three files in the data folder: events and crash reports are appended to two of them as JSON lines, and
// remote configuration is read from the third. Nothing leaves the computer, and no push message ever arrives.
#pragma once

#include "engine/Json.h"
#include "engine/device/Firebase.h"

class DesktopFirebase : public QObject, public Firebase {
public:
    static constexpr auto EventsFile = "analytics-events.jsonl";
    static constexpr auto CrashReportsFile = "crash-reports.jsonl";
    static constexpr auto RemoteConfigFile = "remote-config.json";
    // A file of lines that would grow past this is set aside as "<name>.old", in place of the one before.
    static constexpr qint64 MaxFileSize = 512 * 1024;

    Pending<QString> CheckAndFixDependencies() override;
    void SetLogLevel(LogLevel level) override { _logLevel = level; }

    void EnableAnalyticsCollection() override { _collectsAnalytics = true; }
    void LogEvent(const QString& name, const std::vector<Parameter>& parameters) override;

    void ReportUncaughtErrorsAsFatal() override;
    void SetCustomKey(const QString& key, const QString& value) override { _customKeys[key.toStdString()] = value; }
    void RecordNonFatal(const std::exception& error) override { Report(error, false); }

    void SubscribeToMessaging(MessagingHandlers) override { }

    Pending<Outcome> SetConfigDefaults(const ConfigValues& defaults) override;
    Pending<Outcome> FetchConfig(double cacheExpiration) override;
    Pending<Outcome> ActivateConfig() override;
    QString GetConfigValue(const QString& key) const override;

private:
    void Report(const std::exception& error, bool fatal) const;
    void Append(const QString& fileName, const Json& members) const;
    Outcome ReadRemoteConfig();

    LogLevel _logLevel = LogLevel::Warning;
    bool _collectsAnalytics = false;
    Json _customKeys = Json::object();
    ConfigValues _defaults;
    ConfigValues _fetched;
    ConfigValues _active;
};
