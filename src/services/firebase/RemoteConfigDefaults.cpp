/*
 * Holds the table of defaults, which also serves as the list of keys to read back from Firebase
 * after activation.
 */
#include "services/firebase/RemoteConfigDefaults.h"

const Firebase::ConfigValues& RemoteConfigDefaults::Values()
{
    using namespace RemoteConfigKeys;
    // Built on the first call and shared by reference afterwards; FirebaseManager overwrites its
    // own copy, not this one.
    static const Firebase::ConfigValues values{
        {RatePopupCatEnabled, false},
        {RatePopupCatAttempts, 3},
        {RatePopupCatTitleLocalizationKey, QString("popup.rate.title")},
        {RatePopupCatDescriptionLocalizationKey, QString("popup.rate.description1")},
        {RatePopupCatAcceptButtonTextLocalizationKey, QString("popup.rate.button")},
        {RatePopupCatDeclineButtonTextLocalizationKey, QString("popup.rate.button.decline")},
        {RatePopupCatEnableAnnoyingCat, false},
        {ExperimentId, QString()},
        {ExperimentVariant, QString()},
    };
    return values;
}
