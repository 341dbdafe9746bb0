// What a scene component implements to receive analytics and crash reports, or to offer push messages.
#pragma once

#include "services/analytics/EventData.h"

#include <exception>

class IAnalyticsProvider {
public:
    virtual void Initialize() = 0;
    virtual void LogEvent(const QString& eventName, const EventData& eventData) = 0;
    // What the link did not say is empty.
    virtual void LogUTMCampaign(const QString& source, const QString& medium, const QString& campaign) = 0;

protected:
    ~IAnalyticsProvider() = default;
};

class ICrashReportingProvider {
public:
    virtual void RecordNonFatal(const std::exception& exception, const QString& context) = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;

protected:
    ~ICrashReportingProvider() = default;
};

class IPushProvider {
public:
    virtual bool IsPushAvailable() const = 0;
    virtual bool IsPushPermissionGranted() const = 0;
    virtual void RequestPushPermission() = 0;

protected:
    ~IPushProvider() = default;
};
