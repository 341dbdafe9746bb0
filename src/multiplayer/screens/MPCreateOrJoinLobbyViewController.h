// Creates a room with a slot for each player of the settings, or joins one. Either leads to the lobby.
#pragma once

#include "multiplayer/lobby/RelayMultiplayerCreateOrJoinLobbyViewController.h"

class MPCreateOrJoinLobbyViewController : public RelayMultiplayerCreateOrJoinLobbyViewController {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnBack();

private:
    void BeforeMatchCreated() override;
    void AfterMatchCreated() override;
    void AfterMatchJoined() override;
};
