// The records behind app events, news and the promotion of our other apps. Their titles and descriptions are keys of
// the string tables, not texts.
#pragma once

#include "engine/Json.h"

#include <vector>

struct BaseSupportContentItem {
    QString contentType;
    bool active = false;
    bool enabled = false;
    QString createdAt;
    QString updatedAt;
    QString localId;
    QString title;
    QString description;
};

enum class AppEventType { Info, ProductSale, ProductFree, Deeplink };

// Colours as six or eight hexadecimal digits.
struct AppEventUiSettings {
    QString timerTextColor;
    QString titleTextColor;
    QString contentTextColor;
    QString timerBackgroundColor;
    QString titleBackgroundColor;
    QString actionButtonTextColor;
    QString contentBackgroundColor;
    QString regularButtonTextColor;
    QString actionButtonBackgroundColor;
    QString regularButtonBackgroundColor;
    QString remindButtonTextColor;
    QString thanksButtonTextColor;
    QString remindButtonBackgroundColor;
    QString thanksButtonBackgroundColor;
};

struct AppEvent : BaseSupportContentItem {
    int id = 0;
    QString regularButtonTitle;
    QString actionButtonTitle;
    QString remindButtonTitle;
    QString thanksButtonTitle;
    QString pushNotificationTitle;
    QString pushNotificationDescription;
    AppEventType type = AppEventType::Info;
    QString startDate;
    QString endDate;
    QString image;
    QString icon;
    QString app;
    std::vector<int> products;
    AppEventUiSettings uiSettings;
};

struct AppNews : BaseSupportContentItem {
    int id = 0;
    QString version;
    QString image;
    QString app;
};

struct OurApp : BaseSupportContentItem {
    QString name;
    QString shortDescriptions;
    QString appstoreUrl;
    QString googleplayUrl;
    // The path of a built-in picture or a URL, depending on the catalog.
    QString icon;
    int order = 0;
};

void from_json(const Json& json, AppEventType& type);
void from_json(const Json& json, AppEventUiSettings& settings);
void from_json(const Json& json, AppEvent& event);
void from_json(const Json& json, AppNews& news);
void from_json(const Json& json, OurApp& app);
