// The values that can be tuned without a new build, and what they are until the server says otherwise.
#pragma once

#include "engine/device/Firebase.h"

namespace RemoteConfigKeys {

constexpr auto RatePopupCatEnabled = "rate_popup_cat_enabled";
constexpr auto RatePopupCatAttempts = "rate_popup_cat_attempts";
constexpr auto RatePopupCatTitleLocalizationKey = "rate_popup_cat_title_localization_key";
constexpr auto RatePopupCatDescriptionLocalizationKey = "rate_popup_cat_description_localization_key";
constexpr auto RatePopupCatAcceptButtonTextLocalizationKey = "rate_popup_cat_accept_button_text_localization_key";
constexpr auto RatePopupCatDeclineButtonTextLocalizationKey = "rate_popup_cat_decline_button_text_localization_key";
constexpr auto RatePopupCatEnableAnnoyingCat = "rate_popup_cat_enable_annoying_cat";
constexpr auto ExperimentId = "experiment_id";
constexpr auto ExperimentVariant = "experiment_variant";

} // namespace RemoteConfigKeys

// The value as a QString, bool, int or float; none for a text that does not read as one.
template <class T>
std::optional<T> ConvertConfigValue(const Firebase::ConfigValue& value)
{
    const QString text = Firebase::TextOf(value);
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else {
        if (!std::holds_alternative<QString>(value))
            return static_cast<T>(std::holds_alternative<bool>(value) ? std::get<bool>(value) : std::get<int>(value));

        bool parsed = false;
        T result{};
        if constexpr (std::is_same_v<T, bool>) {
            const QString word = text.trimmed().toLower();
            result = word == "true";
            parsed = result || word == "false";
        } else if constexpr (std::is_same_v<T, int>) {
            result = text.toInt(&parsed);
        } else {
            result = text.toFloat(&parsed);
        }
        return parsed ? std::optional(result) : std::nullopt;
    }
}

class RemoteConfigDefaults {
public:
    static const Firebase::ConfigValues& Values();

    // None for an unknown key and for a default that is no T.
    template <class T>
    static std::optional<T> TryGetValue(const QString& key)
    {
        return Values().contains(key) ? ConvertConfigValue<T>(Values().at(key)) : std::nullopt;
    }
};
