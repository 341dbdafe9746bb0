// What the game controller does for the first generation. It stands here so that the live game includes none of it.

#include "engine/Log.h"
#include "game/round/MainController.h"
#include "legacy/screens/language/XmlStringTable.h"
#include "legacy/screens/navigation/Scenes.h"

using XmlStringTable = Localization::LocalizationManager;

void MainController::ChangeScene(const QString& sceneName)
{
    if (auto* scenes = findChild<Scenes*>())
        scenes->ChangeScene(sceneName);
    else
        Log::Error("The scene cannot change: place a Scenes component in the MainController.");
}

bool MainController::IsRussian() const
{
    const XmlStringTable* table = XmlStringTable::Instance();
    return table && table->currentLanguageID == XmlStringTable::RussianID;
}

void MainController::LoadXmlStringTable()
{
    if (XmlStringTable* table = XmlStringTable::Instance())
        table->Run();
}
