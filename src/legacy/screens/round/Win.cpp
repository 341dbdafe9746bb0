#include "legacy/screens/round/Win.h"

#include "game/round/MainController.h"
#include "legacy/database/RowClasses.h"

namespace Legacy {

void Win::OnNewGame()
{
    Verdict::CloseRound();
    Game().ChangeScene(Constants::SceneNames::Menu);
}

void Win::Start()
{
    verdict->Announce([](const QString& name) {
        // The seat numbers follow this text, which in the database does not end in a space.
        return DB_UIText::GetLocalizedText(name) + (name == "code_wins_players" ? " " : "");
    });
}

} // namespace Legacy
