// Whether the game is played alone or online, for flows that ask a manager. The screens ask MainController instead.
#pragma once

#include "multiplayer/relay/RelayMultiplayerManager.h"

class GameManager : public SceneComponent, public PersistentSingleton<GameManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class GameType { SinglePlayer, Multiplayer };

    void EnterMultiplayer()
    {
        CurrentGameType = GameType::Multiplayer;
        RelayMultiplayerManager::Instance()->Initialize();
    }

    void ExitMultplayer() { CurrentGameType = GameType::SinglePlayer; }
    void CreateRoom() { RelayMultiplayerManager::Instance()->CreateMatch(); }

    GameType CurrentGameType = GameType::SinglePlayer;
};
