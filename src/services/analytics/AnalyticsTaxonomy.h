// The naming rule for events and parameters: a lower-case letter, then letters, digits and underscores, 40 at most.
#pragma once

#include "services/analytics/EventData.h"

namespace AnalyticsTaxonomy {

// Always a valid name: "level_up_done" for "Level-Up Done".
QString NormalizeEventName(const QString& eventName);
// May be empty, and may begin with a digit.
QString NormalizeParameterName(const QString& parameterName);
// Drops parameters whose name comes out empty. Of two that come out alike, the later value stays.
EventData NormalizeParameters(const EventData& source);

bool IsValidName(const QString& value);
// Warns of each invalid name, in a development build only.
void ValidateForDevelopment(const QString& eventName, const EventData& parameters);

} // namespace AnalyticsTaxonomy
