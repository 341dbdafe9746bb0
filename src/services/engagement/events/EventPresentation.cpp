/*
 * Writes the time left for the active event into a label and paints nodes in the event's colours.
 * The countdown is worked out afresh from the clock on each call, so it moves only as often as it
 * is called.
 */
#include "services/engagement/events/EventPresentation.h"

#include "engine/Format.h"
#include "engine/time/Clock.h"
#include "foundation/util/ColorUtils.h"
#include "services/engagement/events/AppEventsManager.h"
#include "ui/localization/LocalizationManager.h"

namespace {

QColor ColorOr(const QString& hex, const QColor& fallback)
try {
    return ColorUtils::ColorFromHex(hex);
} catch (const std::exception&) {
    return fallback;
}

} // namespace

void ShowEventCountdown(TextNode* label)
{
    using namespace std::chrono;

    const auto& active = AppEventsManager::Instance()->ActiveEvent();
    if (!active)
        return;

    const LocalizationManager* localization = LocalizationManager::Instance();
    const bool upcoming = active->EventType == AppEventsManager::EventType::Upcoming;
    const QString pattern = localization->GetTranslatedText(upcoming ? "event.timer.starts" : "event.timer.ends");
    const milliseconds left(Clock::Instance()->Now().msecsTo(active->Date));
    // With 26 hours and 30 minutes left, the arguments are 1, 2 and 30; seconds are dropped. A
    // pattern that cannot be formatted is shown as it stands.
    const std::optional<QString> text = TryFormat(pattern, left / 24h, left % 24h / 1h, left % 1h / 1min);
    localization->ApplyText(label, text.value_or(pattern));
}

void ApplyEventColor(TextNode* label, const QString& hex)
{
    label->SetColor(ColorOr(hex, label->Color()));
}

void ApplyEventColor(ImageNode* image, const QString& hex)
{
    image->SetColor(ColorOr(hex, image->Color()));
}
