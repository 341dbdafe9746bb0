/*
 * Turns a configuration value into text, whichever type it holds.
 */
#include "engine/device/Firebase.h"

#include "engine/Format.h"

QString Firebase::TextOf(const ConfigValue& value)
{
    return std::visit([](const auto& held) { return Format("{0}", held); }, value);
}
