/*
 * Finds the failure message without the content that may have failed to load: first the built-in
 * table of the current locale, then that of the default locale, and last a fixed English sentence.
 */
#include "game/screens/home/SplashViewController.h"

#include "foundation/content/Deserializers.h"
#include "game/content/DataManager.h"
#include "ui/localization/LocalizationManager.h"

namespace {

constexpr auto FailureKey = "splash.failure";

std::optional<QString> BuiltInText(const QString& locale)
{
    std::optional<StringTable> table;
    // The built-in table may fail to load too. That counts as having no text, so the search goes
    // on to the next locale.
    try {
        table = DeserializeBuiltIn<StringTable>(DataManager::ResourceName::Localizations + locale,
                                                LocalizationDeserializer());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // A table without the key also gives nullopt, not an empty message.
    return table && table->contains(FailureKey) ? std::optional(table->value(FailureKey)) : std::nullopt;
}

} // namespace

QString SplashViewController::FailureText() const
{
    // The manager may not exist yet; the default locale is used then.
    const LocalizationManager* localization = LocalizationManager::Instance();
    const QString locale = localization ? localization->GetLocale() : LocalizationManager::DefaultLocale;
    for (const QString& each : {locale, QString(LocalizationManager::DefaultLocale)}) {
        if (const std::optional<QString> text = BuiltInText(each))
            return *text;
    }
    return "The game could not start, because its content is missing or damaged. Please install it again.";
}
