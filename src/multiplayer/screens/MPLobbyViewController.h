// The game's lobby: the host starts the round from here, and everybody is told what they are waiting for.
#pragma once

#include "multiplayer/lobby/RelayMultiplayerLobbyViewController.h"

class MPLobbyViewController : public RelayMultiplayerLobbyViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* statusLabel MEMBER statusLabel REQUIRED)
    // Shown with a status that waiting will not change.
    Q_PROPERTY(QQuickItem* warning MEMBER warning REQUIRED)
    Q_PROPERTY(ViewController* roomFull MEMBER roomFull REQUIRED)
    // Stands in for the status when the player has backed out of the lobby.
    Q_PROPERTY(ViewController* setUpRefused MEMBER setUpRefused REQUIRED)

public:
    void Show() override;
    void OnGameEvent(const GameEvent& event) override;

    Q_INVOKABLE void OnNext();
    Q_INVOKABLE void OnBack();
    Q_INVOKABLE void OnShare();

signals:
    void pinCopied();

private:
    void AfterUpdateUIPresences() override;
    void CheckSeat();
    // These give the key of a text.
    std::optional<QString> Problem() const;
    std::optional<QString> Awaited() const;

    TextNode* statusLabel = nullptr;
    QQuickItem* warning = nullptr;
    ViewController* roomFull = nullptr;
    ViewController* setUpRefused = nullptr;
    // It outlasts the room being full, since a seat that comes free goes to the next to join.
    bool _foundRoomFull = false;
    bool _wasTurnedAway = false;
    bool _hasRefusedSetUp = false;
};
