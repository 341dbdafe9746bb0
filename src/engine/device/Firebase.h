// The Firebase SDK, as far as the game uses it. Any call may raise, and results arrive later, on the main thread.
#pragma once

#include "engine/Singleton.h"
#include "engine/time/Waits.h"

#include <QString>

#include <map>
#include <variant>

class Firebase : public Singleton<Firebase> {
public:
    enum class LogLevel { Debug, Warning };
    enum class Outcome { Unfinished, Completed, Cancelled, Faulted };

    struct Parameter {
        QString name;
        std::variant<QString, qint64, double> value;
    };

    struct Notification {
        std::optional<QString> title;
        std::optional<QString> body;
    };

    struct Message {
        std::optional<Notification> notification;
    };

    struct MessagingHandlers {
        std::function<void(const QString& token)> tokenReceived;
        std::function<void(const Message& message)> messageReceived;
    };

    using ConfigValue = std::variant<bool, int, QString>;
    using ConfigValues = std::map<QString, ConfigValue>;

    // The one dependency status with which the SDK is usable.
    static constexpr auto Available = "Available";

    static QString TextOf(const ConfigValue& value);

    virtual ~Firebase() = default;

    // Gives the name of the dependency status.
    virtual Pending<QString> CheckAndFixDependencies() = 0;
    virtual void SetLogLevel(LogLevel level) = 0;

    virtual void EnableAnalyticsCollection() = 0;
    virtual void LogEvent(const QString& name, const std::vector<Parameter>& parameters) = 0;

    virtual void ReportUncaughtErrorsAsFatal() = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
    virtual void RecordNonFatal(const std::exception& error) = 0;

    virtual void SubscribeToMessaging(MessagingHandlers handlers) = 0;

    virtual Pending<Outcome> SetConfigDefaults(const ConfigValues& defaults) = 0;
    // Values fetched less than `cacheExpiration` seconds ago may be used again.
    virtual Pending<Outcome> FetchConfig(double cacheExpiration) = 0;
    virtual Pending<Outcome> ActivateConfig() = 0;
    virtual QString GetConfigValue(const QString& key) const = 0;
};
