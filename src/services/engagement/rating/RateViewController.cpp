/*
 * Takes its switch, threshold and wording from remote configuration. TryShowPopup counts eligible
 * calls in Preferences and calls Show once there are enough; Show fetches the text keys that
 * UpdateUI later applies. The cat follows the popup through Show, Close and RateApp, but only if
 * the configuration enabled it when Show last ran.
 */
#include "services/engagement/rating/RateViewController.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/storage/Preferences.h"
#include "services/firebase/FirebaseManager.h"
#include "ui/localization/Translate.h"

using namespace RemoteConfigKeys;

namespace {

constexpr auto AttemptsCountKey = "RateAttemptsCount";
constexpr double ThanksSeconds = 3;

template <class T>
T Remote(const QString& key)
{
    return FirebaseManager::Instance()->GetRemoteConfigValue<T>(key);
}

} // namespace

void RateViewController::Start()
{
    Log::Info("RateViewController (CAT) Start");
}

void RateViewController::TryShowPopup()
{
    Log::Info("TryShowPopup");
    const bool enabled = Remote<bool>(RatePopupCatEnabled);
    const int minAttempts = Remote<int>(RatePopupCatAttempts);
    Log::Info(Format("popupIsEnabled: {0}, minAttemptsToShow: {1}, _shown: {2}, RateCompleted: {3}", enabled,
                     minAttempts, _shown, RateCompleted()));
    if (!enabled || _shown || RateCompleted())
        return;

    // Capping at INT_MAX - 1 before adding keeps the sum from overflowing, so a full counter stays
    // at INT_MAX. The count spans runs and is not reset after a showing: with a minimum of 3,
    // calls one and two only count, the third shows, and in later runs the first eligible call is
    // enough.
    const int attempts = std::min(Preferences::Instance()->GetInt(AttemptsCountKey), INT_MAX - 1) + 1;
    Preferences::Instance()->SetInt(AttemptsCountKey, attempts);
    if (attempts < minAttempts) {
        Log::Info(Format("attempts: {0}, minAttemptsToShow: {1}", attempts, minAttempts));
        return;
    }
    Show();
    // Set here rather than in Show, so a direct Show call neither blocks TryShowPopup nor makes
    // ShouldShowCatAgain true.
    _shown = true;
}

void RateViewController::Show()
{
    // Fetched before the base class shows the view, because UpdateUI reads these fields.
    _titleLocalizationKey = Remote<QString>(RatePopupCatTitleLocalizationKey);
    _descriptionLocalizationKey = Remote<QString>(RatePopupCatDescriptionLocalizationKey);
    _acceptButtonTextLocalizationKey = Remote<QString>(RatePopupCatAcceptButtonTextLocalizationKey);
    _declineButtonTextLocalizationKey = Remote<QString>(RatePopupCatDeclineButtonTextLocalizationKey);
    _enableAnnoyingCat = Remote<bool>(RatePopupCatEnableAnnoyingCat);
    Log::Info("_titleLocalizationKey: " + _titleLocalizationKey);
    Log::Info("_descriptionLocalizationKey: " + _descriptionLocalizationKey);
    Log::Info("_acceptButtonTextLocalizationKey: " + _acceptButtonTextLocalizationKey);
    Log::Info("_declineButtonTextLocalizationKey: " + _declineButtonTextLocalizationKey);
    Log::Info(Format("_enableAnnoyingCat: {0}", _enableAnnoyingCat));

    if (_enableAnnoyingCat)
        cat->ShowLarge();
    ViewController::Show();
}

void RateViewController::Close()
{
    Hide(true);
    // Undoes the enlargement from Show but leaves the cat on screen; RateApp hides it altogether.
    if (_enableAnnoyingCat)
        cat->ScaleDown();
}

void RateViewController::RateApp()
{
    if (_enableAnnoyingCat)
        cat->Hide();
    doneFeedbacks->Play();
    // The delay gives the feedback three seconds to play before the store opens.
    StartTask(OpenStoreAfter(ThanksSeconds));
}

void RateViewController::UpdateUI()
{
    ViewController::UpdateUI();
    // The base update runs first, so the remotely chosen texts are applied last.
    ApplyTranslation(description, _descriptionLocalizationKey);
    ApplyTranslation(title, _titleLocalizationKey);
    ApplyTranslation(acceptButtonText, _acceptButtonTextLocalizationKey);
    ApplyTranslation(declineButtonText, _declineButtonTextLocalizationKey);
}
