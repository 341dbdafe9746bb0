/*
 * Supplies the default player name, looked up in the interface texts on each call.
 */
#include "game/round/Player.h"

#include "game/content/GameData.h"

QString Player::DefaultName()
{
    return TranslatedInterfaceText("code_player");
}
