// The names of the toolkit's own analytics events and of their parameters.
#pragma once

// LogEvent normalizes these like any other name, so they are written in the form that comes out
// unchanged. "AppStart" would be sent as "appstart", without the underscore.
struct AnalyticsEvents {
    static constexpr auto AppStart = "app_start";
    static constexpr auto AppBackground = "app_background";
    static constexpr auto AppForeground = "app_foreground";
    static constexpr auto DiagnosticError = "diagnostic_error";
    static constexpr auto CampaignDetails = "campaign_details";
    static constexpr auto PushPermissionStatus = "push_permission_status";
    static constexpr auto PushTokenStatus = "push_token_status";
    static constexpr auto NotificationOpen = "notification_open";
    static constexpr auto RemoteConfigFetch = "remote_config_fetch";
    static constexpr auto LocaleSelected = "locale_selected";
};

struct AnalyticsParams {
    // This and the next three belong to the context that LogEvent sets, so a value given under one
    // of these names can be overwritten.
    static constexpr auto AppVersion = "app_version";
    static constexpr auto Platform = "platform";
    static constexpr auto Locale = "locale";
    static constexpr auto ContentVersion = "content_version";
    // Both are filled from remote configuration and are absent while it has no value for them.
    static constexpr auto ExperimentId = "experiment_id";
    static constexpr auto ExperimentVariant = "experiment_variant";
    static constexpr auto ErrorCode = "error_code";
    static constexpr auto ErrorMessage = "error_message";
    // Has two uses: the context of a recorded error and the utm_source of a campaign link. The
    // event's name tells them apart.
    static constexpr auto Source = "source";
    static constexpr auto Medium = "medium";
    static constexpr auto Campaign = "campaign";
    static constexpr auto ScreenName = "screen_name";
    static constexpr auto PermissionStatus = "permission_status";
    static constexpr auto TokenStatus = "token_status";
    static constexpr auto NotificationState = "notification_state";
    static constexpr auto ConfigStatus = "config_status";
};
