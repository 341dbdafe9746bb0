/*
 * Supplies the steps that both rate popups use: a stored completion mark, a feedback e-mail and a
 * delayed trip to the store. OpenStoreAfter sets the mark that RateCompleted reads.
 */
#include "services/engagement/rating/RatePopupController.h"

#include "engine/Format.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "engine/storage/Preferences.h"
#include "foundation/settings/ToolsManager.h"
#include "services/backend/AccountManager.h"
#include "services/engagement/feedback/FeedbackMail.h"
#include "ui/localization/LocalizationManager.h"

namespace {

constexpr auto RateCompletedKey = "RateCompleted";

QString Shortened(const QString& username)
{
    constexpr int KeptAtEachEnd = 4;
    // Names of up to eight characters stay whole, since their two ends would overlap or meet;
    // "abcdefghi" becomes "abcd-fghi".
    if (username.size() <= 2 * KeptAtEachEnd)
        return username;
    return username.left(KeptAtEachEnd) + '-' + username.right(KeptAtEachEnd);
}

} // namespace

bool RatePopupController::RateCompleted()
{
    return Preferences::Instance()->GetInt(RateCompletedKey) == 1;
}

void RatePopupController::EmailUs()
{
    // Must precede the indexing below, as index 0 is out of range for an empty list.
    if (emailBodyLocalizationKeys.isEmpty())
        return;
    const LocalizationManager* localization = LocalizationManager::Instance();
    const Device* device = Device::Instance();
    const std::optional<QString> body =
        TryFormat(localization->GetTranslatedText(emailBodyLocalizationKeys[_randomEmailBodyNumber]),
                  ToolsManager::Settings()->ServerAppName, device->Model(), device->OperatingSystem(),
                  Application::Version(), Shortened(AccountManager::Username()));
    const QString address = supportEmail.isEmpty() ? ToolsManager::Settings()->SupportEmail : supportEmail;
    if (body)
        FeedbackMail::Open(address, localization->GetTranslatedText(emailSubjectLocalizationKey), *body);
}

Task<> RatePopupController::OpenStoreAfter(double seconds)
{
    co_await Seconds(seconds);
    UrlOpener::Instance()->OpenStorePage(ToolsManager::Settings()->AndroidAppId);
    // Set only after the wait and the store call, so RateCompleted() remains false during the
    // delay. It records that the store was opened, not that a rating was given.
    Preferences::Instance()->SetInt(RateCompletedKey, 1);
}
