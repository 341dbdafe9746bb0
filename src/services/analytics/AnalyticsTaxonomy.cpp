/*
 * Turns free text into names that keep to one pattern, and checks them. Both kinds of name go
 * through ToSnakeCase and Shortened, but only event names are given a replacement when empty or a
 * prefix when they start with a digit. Validation is meant to run on the normalized result, and it
 * changes nothing.
 */
#include "services/analytics/AnalyticsTaxonomy.h"

#include "engine/Log.h"
#include "engine/device/Application.h"

#include <QRegularExpression>

namespace AnalyticsTaxonomy {

namespace {

constexpr qsizetype MaxNameLength = 40;

// The runs of letters and digits, in lower case, joined by single underscores.
QString ToSnakeCase(const QString& text)
{
    static const QRegularExpression InvalidCharacters("[^a-z0-9_]");
    // Lower case comes first, or capitals would turn into underscores. Letters outside a to z do
    // become underscores, so "Café 2" gives "caf_2".
    return text.toLower().replace(InvalidCharacters, "_").split('_', Qt::SkipEmptyParts).join('_');
}

QString Shortened(QString name)
{
    name.truncate(MaxNameLength);
    // The cut can fall right after an underscore, which leaves 39 characters. Removing one is
    // enough, as ToSnakeCase leaves no two in a row.
    return name.endsWith('_') ? name.chopped(1) : name;
}

} // namespace

QString NormalizeEventName(const QString& eventName)
{
    const QString name = ToSnakeCase(eventName);
    if (name.isEmpty())
        return "unknown_event";
    // The prefix is added before shortening, so it counts towards the limit: "2nd try" becomes
    // "event_2nd_try".
    return Shortened(name.front().isLetter() ? name : "event_" + name);
}

QString NormalizeParameterName(const QString& parameterName)
{
    return Shortened(ToSnakeCase(parameterName));
}

EventData NormalizeParameters(const EventData& source)
{
    EventData normalized;
    for (const auto& [given, value] : source) {
        if (const QString name = NormalizeParameterName(given); !name.isEmpty())
            normalized.Set(name, value);
    }
    return normalized;
}

bool IsValidName(const QString& value)
{
    // One letter and up to 39 more characters make 40, so this has to change together with
    // MaxNameLength.
    static const QRegularExpression ValidName(QRegularExpression::anchoredPattern("[a-z][a-z0-9_]{0,39}"));
    return ValidName.match(value).hasMatch();
}

void ValidateForDevelopment(const QString& eventName, const EventData& parameters)
{
    if (!Application::Instance()->IsDevelopmentBuild())
        return;
    if (!IsValidName(eventName))
        Log::Warning("Analytics taxonomy warning: invalid event name '" + eventName + "'");
    for (const EventData::Entry& parameter : parameters) {
        // Can fail even after normalizing, since a parameter such as "2nd" keeps its leading
        // digit.
        if (!IsValidName(parameter.name)) {
            Log::Warning("Analytics taxonomy warning: invalid parameter name '" + parameter.name + "' on event '"
                         + eventName + "'");
        }
    }
}

} // namespace AnalyticsTaxonomy
