// One player slot in the lobby: waiting for somebody, or taken.
#pragma once

#include "engine/scene/SceneComponent.h"
#include "multiplayer/relay/PlayerData.h"

// Shows one seat by switching between two sets of items, according to the player data last given
// to it. The lobby hands over that data and says separately whether the seat is this phone's own,
// which QML can follow through the own property.
class UIMultiplayerPlayerPresence : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* waiting MEMBER waiting REQUIRED)
    Q_PROPERTY(QQuickItem* waitingLabel MEMBER waitingLabel REQUIRED)
    Q_PROPERTY(QQuickItem* connected MEMBER connected REQUIRED)
    Q_PROPERTY(QQuickItem* connectedLabel MEMBER connectedLabel REQUIRED)
    Q_PROPERTY(QQuickItem* host MEMBER host)
    // Whether this phone sits here.
    Q_PROPERTY(bool own MEMBER _isOwn NOTIFY ownChanged)

public:
    void SetPlayerData(const PlayerData& data)
    {
        // Stored first, because HasPresence and IsHost below read it.
        _playerData = data;
        for (QQuickItem* emptyLook : {waiting, waitingLabel})
            emptyLook->setVisible(!HasPresence());
        for (QQuickItem* takenLook : {connected, connectedLabel})
            takenLook->setVisible(HasPresence());
        // The host mark is the one item a scene may leave out.
        if (host)
            host->setVisible(IsHost());
    }

    void SetOwn(bool isOwn)
    {
        // The exchange stores the new value and returns the old one, so false to true emits and
        // true to true does not. The lobby calls this on each update, mostly without a change.
        if (std::exchange(_isOwn, isOwn) != isOwn)
            emit ownChanged();
    }

    bool HasPresence() const { return !_playerData.IsEmpty(); }
    bool IsHost() const { return _playerData.SeatsHost(); }

signals:
    void ownChanged();

private:
    QQuickItem* waiting = nullptr;
    QQuickItem* waitingLabel = nullptr;
    QQuickItem* connected = nullptr;
    QQuickItem* connectedLabel = nullptr;
    QQuickItem* host = nullptr;
    PlayerData _playerData;
    bool _isOwn = false;
};
