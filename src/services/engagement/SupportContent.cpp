/*
 * Fills the records for events, news and promoted apps from JSON. Each of the three runs ReadBase
 * for the fields they share and then reads its own. An event's type and colours have overloads of
 * their own, while dates and colours stay plain text until a view or manager interprets them.
 */
#include "services/engagement/SupportContent.h"

#include <QStringList>

namespace {

void ReadBase(const Json& json, BaseSupportContentItem& item)
{
    ReadMember(json, "content_type", item.contentType);
    ReadMember(json, "active", item.active);
    ReadMember(json, "enabled", item.enabled);
    ReadMember(json, "created_at", item.createdAt);
    ReadMember(json, "updated_at", item.updatedAt);
    ReadMember(json, "local_id", item.localId);
    // The value is a key for the string tables, so it has to go through a translation before it is
    // shown.
    ReadMember(json, "localized_title", item.title);
    ReadMember(json, "localized_description", item.description);
}

} // namespace

void from_json(const Json& json, AppEventType& type)
{
    // The position of a name is the value of its enumerator: "product_free" is at index 2, which
    // is AppEventType::ProductFree. A change to the order here needs the same change in the enum.
    static const QStringList names{"info", "product_sale", "product_free", "deeplink"};

    // Must come before the cast, since indexOf gives -1 for an unknown name and that is no
    // enumerator.
    if (json.is_string() && !names.contains(json.get<QString>()))
        throw JsonError("Unknown event type " + json.dump() + ".");
    // Both spellings are accepted: the number 1 and the text "product_sale" give ProductSale.
    type = static_cast<AppEventType>(json.is_string() ? names.indexOf(json.get<QString>()) : json.get<int>());
}

void from_json(const Json& json, AppEventUiSettings& settings)
{
    ReadMember(json, "timer_text_color", settings.timerTextColor);
    ReadMember(json, "title_text_color", settings.titleTextColor);
    ReadMember(json, "content_text_color", settings.contentTextColor);
    ReadMember(json, "timer_background_color", settings.timerBackgroundColor);
    ReadMember(json, "title_background_color", settings.titleBackgroundColor);
    ReadMember(json, "action_button_text_color", settings.actionButtonTextColor);
    ReadMember(json, "content_background_color", settings.contentBackgroundColor);
    ReadMember(json, "regular_button_text_color", settings.regularButtonTextColor);
    ReadMember(json, "action_button_background_color", settings.actionButtonBackgroundColor);
    ReadMember(json, "regular_button_background_color", settings.regularButtonBackgroundColor);
    ReadMember(json, "remind_button_text_color", settings.remindButtonTextColor);
    ReadMember(json, "thanks_button_text_color", settings.thanksButtonTextColor);
    ReadMember(json, "remind_button_background_color", settings.remindButtonBackgroundColor);
    ReadMember(json, "thanks_button_background_color", settings.thanksButtonBackgroundColor);
}

void from_json(const Json& json, AppEvent& event)
{
    ReadBase(json, event);
    ReadMember(json, "id", event.id);
    ReadMember(json, "localized_regular_button_title", event.regularButtonTitle);
    ReadMember(json, "localized_action_button_title", event.actionButtonTitle);
    ReadMember(json, "localized_remind_button_title", event.remindButtonTitle);
    ReadMember(json, "localized_thanks_button_title", event.thanksButtonTitle);
    ReadMember(json, "localized_push_notification_title", event.pushNotificationTitle);
    ReadMember(json, "localized_push_notification_description", event.pushNotificationDescription);
    ReadMember(json, "type", event.type);
    // AppEventsManager::ParseDate reads both dates when it selects an event, and an event with an
    // unreadable one is passed over.
    ReadMember(json, "start_date", event.startDate);
    ReadMember(json, "end_date", event.endDate);
    ReadMember(json, "image", event.image);
    ReadMember(json, "icon", event.icon);
    ReadMember(json, "app", event.app);
    // Also decides how a running event is presented: an empty list makes it CurrentInfo, a single
    // product is enough for CurrentThanks.
    ReadMember(json, "products", event.products);
    ReadMember(json, "ui_settings", event.uiSettings);
}

void from_json(const Json& json, AppNews& news)
{
    ReadBase(json, news);
    ReadMember(json, "id", news.id);
    ReadMember(json, "version", news.version);
    ReadMember(json, "image", news.image);
    ReadMember(json, "app", news.app);
}

// Unlike events and news, an app has no numeric id read for it.
void from_json(const Json& json, OurApp& app)
{
    ReadBase(json, app);
    ReadMember(json, "name", app.name);
    ReadMember(json, "localized_short_description", app.shortDescriptions);
    ReadMember(json, "appstore_url", app.appstoreUrl);
    ReadMember(json, "googleplay_url", app.googleplayUrl);
    ReadMember(json, "icon", app.icon);
    ReadMember(json, "order", app.order);
}
