// One message received from another member of the room.
#pragma once

#include "multiplayer/JSONExtensions.h"
#include "multiplayer/nakama/NakamaRecords.h"

#include <QObject>

// A game adds codes of its own as plain values.
enum class RelayOperationCode : qint64 { Unknown, Players, PlayerJoined, PlayerInput, PlayerLeft, MatchTerminated };

struct MultiplayerMessage {
    explicit MultiplayerMessage(const nakama::MatchState& state)
        : DataCode(RelayOperationCode{state.OpCode})
        , json(QString::fromUtf8(state.State))
        , bytes(state.State)
    {
        if (state.Sender) {
            SessionId = state.Sender->SessionId;
            UserId = state.Sender->UserId;
            Username = state.Sender->Username;
        }
    }

    // None for a body that is empty or does not read as a T.
    template <class T>
    std::optional<T> GetData() const
    {
        return JSONExtensions::Deserialize<T>(json);
    }

    const QByteArray& GetBytes() const { return bytes; }

    RelayOperationCode DataCode;
    std::optional<QString> SessionId;
    std::optional<QString> UserId;
    std::optional<QString> Username;
    QString json;
    QByteArray bytes;
};

// The handlers of one op code.
class MessageChannel : public QObject {
    Q_OBJECT

signals:
    void received(const MultiplayerMessage& message);
};
