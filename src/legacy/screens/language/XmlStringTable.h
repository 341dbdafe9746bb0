// The string table of the first-generation scenes: English and Russian texts from XML files. It has nothing to do with
// the toolkit's LocalizationManager, whose name it shares.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"

#include <QLocale>

namespace Localization {

struct TextKeyValue {
    QString key;
    QString value;
};

struct Language {
    QString languageString;
    int languageID = 0;
    std::vector<TextKeyValue> textKeyValueList;
};

class LocalizationManager : public SceneComponent, public Singleton<LocalizationManager> {
    Q_OBJECT
    QML_NAMED_ELEMENT(XmlStringTable)
    Q_PROPERTY(int currentLanguageID MEMBER currentLanguageID)
    // Resource paths.
    Q_PROPERTY(QStringList languageFiles MEMBER languageFiles)

public:
    static constexpr int EnglishID = 0;
    static constexpr int RussianID = 1;

    // Appends the language of each file. One that breaks the format is skipped with an error line.
    void Run();
    // "Undefined" for a key that the current language lacks.
    QString GetText(const QString& key) const;
    // The resource path of the current language's version of a file.
    QString GetFile(const QString& identifier) const;
    void SwitchLanguage(QLocale::Language lang);

    int currentLanguageID = EnglishID;
    QStringList languageFiles;
    std::vector<Language> languages;
};

} // namespace Localization
