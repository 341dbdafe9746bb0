// The base of a screen that creates a room or joins one by the typed PIN, logging in first when it has to.
#pragma once

#include "engine/nodes/TextNode.h"
#include "multiplayer/lobby/ListeningViewController.h"

class RelayMultiplayerCreateOrJoinLobbyViewController : public ListeningViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* roomPinCode MEMBER roomPinCode REQUIRED)

public:
    Q_INVOKABLE void OnClickMatchCreate();
    Q_INVOKABLE void OnClickMatchJoin();
    void CreateMatch();
    void JoinMatch();

    void OnGameEvent(const GameEvent& event) override;

protected:
    virtual void OnConnectionInitiated() { }
    virtual void OnConnectionError() { }
    virtual void BeforeMatchCreated() { }
    virtual void BeforeMatchJoined() { }
    virtual void AfterMatchCreated() { _createMatchInitiated = false; }
    virtual void AfterMatchJoined() { _joinMatchInitiated = false; }

private:
    TextNode* roomPinCode = nullptr;
    // The latest request, until it has succeeded. At most one is set.
    bool _createMatchInitiated = false;
    bool _joinMatchInitiated = false;
};
