// What goes out over the socket and what comes in.
#include "multiplayer/relay/RelayMultiplayerManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/events/EventBus.h"
#include "multiplayer/NakamaManager.h"
#include "multiplayer/relay/MultiplayerEvents.h"

void RelayMultiplayerManager::Send(OperationCode code, const Json& data)
{
    // Ticks go on outside a room, so a call without a match is normal and sends nothing.
    if (!match)
        return;
    const QString payload = data.is_null() ? QString() : JSONExtensions::Serialize(data);
    NakamaManager::Instance()->Socket()->SendMatchState(match->Id, static_cast<qint64>(code), payload);
}

// Each login makes a new socket, so each socket is listened to once.
void RelayMultiplayerManager::ListenToSocket()
{
    const nakama::Socket* socket = NakamaManager::Instance()->Socket();
    connect(socket, &nakama::Socket::receivedMatchPresence, this, [this](const nakama::MatchPresenceEvent& event) {
        // Heed may hold the handler back until the match is known, so the event is captured by
        // value; the signal's reference would be gone by then.
        Heed(event.MatchId, [this, event] { OnMatchPresence(event); });
    });
    connect(socket, &nakama::Socket::receivedMatchState, this, [this](const nakama::MatchState& state) {
        Heed(state.MatchId, [this, state] { ReceiveMatchStateMessage(state); });
    });
    // The slot takes no argument, so the error text is dropped here.
    connect(socket, &nakama::Socket::receivedError, this, &RelayMultiplayerManager::ReceiveError);
}

void RelayMultiplayerManager::ReceiveMatchStateMessage(const nakama::MatchState& state)
{
    Log::Info("--ReceiveMatchStateMessage");
    const MultiplayerMessage message(state);
    if (enableLog)
        Log::Info(Format("ReceiveMatchStateMessage:{0} / {1}", state.OpCode, message.json));

    // The slots are updated before the subscribers hear of the message. A list that does not read
    // leaves them as they are, yet the message is still passed on.
    if (message.DataCode == OperationCode::Players) {
        if (const auto list = message.GetData<std::vector<PlayerData>>())
            UpdatePlayers(*list, message);
    }
    // Looked up with find, because indexing would add a channel for whatever code another member
    // sends. Channels are made by Subscribe and Unsubscribe.
    if (const auto channel = onReceiveData.find(message.DataCode); channel != onReceiveData.end())
        emit channel->second.received(message);
}

void RelayMultiplayerManager::ReceiveError()
{
    // A guest does nothing on a socket error; only the host reports the end of the match.
    if (IsHost())
        EventBus::Trigger(MultiplayerEvents::MatchTerminated);
}
