// The base of a lobby screen: the room's PIN, its slots and, on the host, a start button that needs every slot taken.
#pragma once

#include "engine/nodes/Button.h"
#include "engine/nodes/TextNode.h"
#include "multiplayer/lobby/ListeningViewController.h"
#include "multiplayer/lobby/UIMultiplayerPlayerPresence.h"
#include "multiplayer/relay/MultiplayerMessage.h"

class RelayMultiplayerLobbyViewController : public ListeningViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* roomPinCode MEMBER roomPinCode REQUIRED)
    Q_PROPERTY(Button* startButton MEMBER StartButton REQUIRED)
    Q_PROPERTY(QQmlListProperty<UIMultiplayerPlayerPresence> presences READ Presences)

public:
    void UpdateUIPresences();

protected:
    void Awake() override;
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void UpdateUI() override;
    virtual void AfterUpdateUIPresences() { }

    bool EnableStartButton = false;

private:
    QQmlListProperty<UIMultiplayerPlayerPresence> Presences() { return {this, &presences}; }
    void OnPlayersUpdate(const MultiplayerMessage&) { UpdateUIPresences(); }

    TextNode* roomPinCode = nullptr;
    Button* StartButton = nullptr;
    QList<UIMultiplayerPlayerPresence*> presences;
};
