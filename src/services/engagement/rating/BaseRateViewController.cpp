/*
 * Decides when to ask for a rating and reacts to the answer. The number of showings and the date
 * of the last one are stored in Preferences and so outlast the run, while the call counter and
 * _shown belong to this instance. A positive answer leads to the store, a negative one to the
 * feedback e-mail.
 */
#include "services/engagement/rating/BaseRateViewController.h"

#include "engine/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "foundation/config/AppConfigManager.h"

#include <QRegularExpression>

namespace {

constexpr auto SessionCountKey = "RateSessionCount";
constexpr auto LastShownDateKey = "RateLastShownDate";
constexpr int EagerShowings = 3;
constexpr double StoreDelaySeconds = 1;

// As in 2030-06-15T12:00:00.0000000+02:00.
QString ToRoundTripText(const QDateTime& date)
{
    // The sign is written separately because QTime can't hold a negative time: an offset of -12600
    // seconds becomes "-03:30". The "0000" extends milliseconds to seven decimals.
    const int offset = date.offsetFromUtc();
    return date.toString("yyyy-MM-ddTHH:mm:ss.zzz") + "0000" + (offset < 0 ? '-' : '+')
        + QTime(0, 0).addSecs(std::abs(offset)).toString("HH:mm");
}

QDateTime FromRoundTripText(const QString& text)
{
    static const QRegularExpression form(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}(Z|[+-]\d\d:\d\d)?$)");
    return form.match(text).hasMatch() ? QDateTime::fromString(text, Qt::ISODateWithMs) : QDateTime();
}

} // namespace

void BaseRateViewController::Awake()
{
    // Chosen once, so each e-mail from this instance uses the same body. With no keys the index
    // stays 0, and EmailUs returns before using it.
    if (!emailBodyLocalizationKeys.isEmpty())
        _randomEmailBodyNumber = Random::Instance()->Next(static_cast<int>(emailBodyLocalizationKeys.size()));
}

void BaseRateViewController::TryShowPopup()
{
    if (!AppConfigManager::IsEnabled(&AppConfig::ratePopup) || _shown || RateCompleted())
        return;

    Preferences* preferences = Preferences::Instance();
    const int showings = preferences->GetInt(SessionCountKey);
    // The first three showings wait for calls, later ones for days. With a minimum of 2, calls one
    // and two return and the third shows.
    if (showings >= EagerShowings ? WasShownRecently() : _currentAttempt++ < minNumberOfAttemptsBeforeShow)
        return;

    Show();
    _shown = true;
    preferences->SetInt(SessionCountKey, showings + 1);
    preferences->SetString(LastShownDateKey, ToRoundTripText(Clock::Instance()->Now()));
}

void BaseRateViewController::OnPositiveFeedback()
{
    doneFeedbacks->Play();
    RateApp();
    Hide(true);
}

void BaseRateViewController::OnNegativeFeedback()
{
    EmailUs();
    Hide(true);
}

Task<> BaseRateViewController::RateAppTask()
{
    return OpenStoreAfter(StoreDelaySeconds);
}

bool BaseRateViewController::WasShownRecently() const
{
    const QDateTime lastShown = FromRoundTripText(Preferences::Instance()->GetString(LastShownDateKey));
    // A missing or malformed date is invalid and doesn't hold the popup back.
    return lastShown.isValid() && Clock::Instance()->Now() < lastShown.addDays(numberOfDaysBetweenRate);
}
