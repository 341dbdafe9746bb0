/*
 * Parses the language files into `languages` and answers lookups in the language whose ID is
 * current. GetText finds texts only after Run, while GetFile needs no loaded file. Errors in a
 * file stay in its QXmlStreamReader, so ReadLanguage runs to its end and Run checks once whether
 * to keep the result.
 */
#include "legacy/screens/language/XmlStringTable.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/storage/Resources.h"
#include "game/round/MainController.h"

#include <QXmlStreamReader>

namespace Localization {

namespace {

QString RequiredAttribute(QXmlStreamReader& xml, const QString& name)
{
    // An earlier error is left in place, so that the first cause is the one logged.
    if (!xml.hasError() && !xml.attributes().hasAttribute(name))
        xml.raiseError(Format("An element lacks its \"{0}\" attribute.", name));
    return xml.attributes().value(name).toString();
}

// What it returns counts only while the reader has no error.
Language ReadLanguage(QXmlStreamReader& xml)
{
    Language language;
    if (xml.readNextStartElement() && xml.name() != u"Language")
        xml.raiseError("The root element must be \"Language\".");

    bool isNumber = false;
    language.languageID = RequiredAttribute(xml, "ID").toInt(&isNumber);
    if (!xml.hasError() && !isNumber)
        xml.raiseError("\"ID\" must be a whole number.");
    language.languageString = RequiredAttribute(xml, "LANG");

    while (xml.readNextStartElement()) {
        // The key must be read first: readElementText moves the reader to the closing tag, where
        // the attributes are gone.
        const QString key = RequiredAttribute(xml, "key");
        language.textKeyValueList.push_back({key, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
    return language;
}

} // namespace

void LocalizationManager::Run()
{
    for (const QString& file : languageFiles) {
        // A file without text becomes an empty document, which the reader reports as an error, so
        // it is skipped.
        QXmlStreamReader xml(Resources::Instance()->LoadText(file).value_or(QString()));
        Language language = ReadLanguage(xml);
        if (xml.hasError())
            Log::Error(
                Format("The language file {0} is skipped. Line {1}: {2}", file, xml.lineNumber(), xml.errorString()));
        else
            languages.push_back(std::move(language));
    }
}

QString LocalizationManager::GetText(const QString& key) const
{
    for (const Language& language : languages) {
        if (language.languageID != currentLanguageID)
            continue;
        // The first entry of a key wins. If two files share an ID, the later one fills in keys
        // that the earlier lacks.
        const auto text = std::ranges::find(language.textKeyValueList, key, &TextKeyValue::key);
        // A backslash followed by "n" in the file becomes a line break.
        if (text != language.textKeyValueList.end())
            return QString(text->value).replace("\\n", "\n");
    }
    return "Undefined";
}

QString LocalizationManager::GetFile(const QString& identifier) const
{
    return (currentLanguageID == RussianID ? "RU/" : "EN/") + identifier;
}

void LocalizationManager::SwitchLanguage(QLocale::Language lang)
{
    const bool isRussian = lang == QLocale::Belarusian || lang == QLocale::Russian || lang == QLocale::Ukrainian;
    Log::Info(isRussian ? "Language: Russian. " : "Language: English. ");

    const int id = isRussian ? RussianID : EnglishID;
    // Choosing the current language again saves and reloads nothing.
    if (std::exchange(currentLanguageID, id) == id)
        return;
    if (MainController* game = MainController::Instance()) {
        game->SetIntSetting(Constants::Settings::PreferedLanguage, id);
        game->LoadGameData();
    }
}

} // namespace Localization
