// A scene with the localization manager, and small string tables for it.
#pragma once

#include "support/SceneTest.h"
#include "ui/localization/Translate.h"

class LocalizationTest : public SceneTest {
protected:
    static LocalizationManager& Manager() { return *LocalizationManager::Instance(); }

    // A new launch, up to the first frame and without texts.
    void Launch(const QString& objects = {})
    {
        StartEngine();
        Load("LocalizationManager { }\n" + objects);
        Step();
    }

    // Every locale translates "code" as its own code.
    static QHash<QString, StringTable> Tables()
    {
        QHash<QString, StringTable> tables;
        for (const LocaleInfo& row : LocalizationManager::GetAllLocaleInfos())
            tables[row.Code] = {{"code", row.Code}};
        tables["en"].insert("english only", "Hello");
        return tables;
    }
};
