// Rooms on the game server: it logs in on request, creates a room or joins one by its PIN, keeps the player slots in
// step with the host's and carries the game's messages. Progress is reported by the events of MultiplayerEvents.h.
// The work is split over RelayLogin.cpp, RelayRooms.cpp, RelaySlots.cpp and RelayMessages.cpp.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"
#include "multiplayer/relay/MultiplayerMessage.h"
#include "multiplayer/relay/PlayerData.h"

class RelayMultiplayerManager : public SceneComponent, public PersistentSingleton<RelayMultiplayerManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableLog MEMBER enableLog)
    Q_PROPERTY(bool retryEnabled MEMBER retryEnabled)
    Q_PROPERTY(float retryTime MEMBER retryTime)

public:
    enum class State { Unknown, Initializing, Initialized, Authenticating, Authenticated };
    enum class MatchCreationState { Unknown, PreparingToJoin, Joined, PreparingForHosting, Hosting };
    using OperationCode = RelayOperationCode;

    static constexpr int TickRate = 5;
    static constexpr double SendRate = 1.0 / TickRate;
    static constexpr int PinLenght = 6;
    static constexpr auto LogListSeparator = ",\n  ";

    void Initialize();
    void Login();
    State CurrentState() const { return _currentState; }

    // Either one first leaves the earlier room, and does nothing while a create or join is under way.
    void CreateMatch();
    void JoinMatch(const QString& _pin);
    void ExitMatch();
    MatchCreationState CurrentMatchCreationState() const { return _currentMatchCreationState; }
    bool IsHost() const;
    bool IsOnMatch() const { return match.has_value(); }
    // The room's PIN, not the server's id of the match.
    QString MatchId() const { return pin.value_or(QString()); }
    std::optional<nakama::Presence> Self() const;
    std::optional<std::vector<nakama::Presence>> UserPresences() const;

    // -1 for a phone without a seat.
    int SelfPlayerDataIndex() const;
    // The host is the member that the first slot list with a host marks, for the life of the room.
    bool IsFromHost(const MultiplayerMessage& message) const
    {
        return _hostSessionId && message.SessionId == _hostSessionId;
    }

    // Reaches every other member of the room. Null data is sent as the empty text.
    void Send(OperationCode code, const Json& data);

    template <class Receiver>
    void Subscribe(OperationCode code, Receiver* receiver, void (Receiver::*handler)(const MultiplayerMessage&))
    {
        connect(&onReceiveData[code], &MessageChannel::received, receiver, handler);
    }

    template <class Receiver>
    void Unsubscribe(OperationCode code, Receiver* receiver, void (Receiver::*handler)(const MultiplayerMessage&))
    {
        disconnect(&onReceiveData[code], &MessageChannel::received, receiver, handler);
    }

    // The number of slots of the next room that this phone creates.
    int PlayerCount = 0;
    // None on a guest until the first slot list arrives.
    std::optional<std::vector<PlayerData>> playerDatas;

signals:
    void onPlayersUpdate();
    void onLocalTick();

private:
    void OnLoginSuccess();
    void OnLoginFail();
    void OnDisconnected();
    Task<> StartTicking();
    void LocalTickPassed();

    Task<> EnterRoom(Task<> path, const char* success, const char* failure);
    Task<> HostRoom();
    Task<> JoinRoom(QString roomPin);
    Task<> LeaveRoom();
    void ReceiveError();
    // Runs the handler of a socket event if it belongs to the current match; holds it back while that is not yet known.
    void Heed(const QString& matchId, Action handler);

    void PreparePlayersData(int numberOfPlayers);
    void OnMatchPresence(const nakama::MatchPresenceEvent& event);
    void OnJoin(const std::optional<nakama::Presence>& presence);
    void OnLeave(const nakama::Presence& presence);
    void UpdatePlayers(const std::vector<PlayerData>& list, const MultiplayerMessage& message);
    void MergePlayers(const std::vector<PlayerData>& list);
    void AnnouncePlayers(const QString& change);

    void ListenToSocket();
    void ReceiveMatchStateMessage(const nakama::MatchState& state);

    bool enableLog = false;
    bool retryEnabled = false;
    float retryTime = 5;
    int retryCounter = 0;
    State _currentState = State::Unknown;
    bool _isTicking = false;

    MatchCreationState _currentMatchCreationState = MatchCreationState::Unknown;
    std::optional<nakama::Match> match;
    std::optional<QString> pin;
    std::optional<QString> _hostSessionId;
    bool _isEnteringRoom = false;
    std::vector<std::pair<QString, Action>> _heldBack;
    std::map<OperationCode, MessageChannel> onReceiveData;
};
