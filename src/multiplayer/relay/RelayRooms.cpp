// Creating, joining and leaving a room.
#include "multiplayer/relay/RelayMultiplayerManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/events/EventBus.h"
#include "multiplayer/NakamaManager.h"
#include "multiplayer/relay/MultiplayerEvents.h"

#include <iostream>

namespace {

// The arguments are taken by value, so the coroutine's frame keeps them while the call is awaited.
// A missing reply becomes an exception, which gives HostRoom and JoinRoom a single way to fail:
// EnterRoom catches it.
Task<QString> CallProcedure(QString name, QString payload)
{
    const std::optional<nakama::RpcReply> reply = co_await NakamaManager::Instance()->SendRPC(name, payload);
    if (!reply)
        throw nakama::Error("There is no session to call " + name + " with.");
    co_return reply->Payload;
}

void LogPresences(const nakama::Match& match)
{
    QStringList names;
    for (const nakama::Presence& presence : match.Presences)
        names += presence.Username;
    Log::Info(Format("Presences: [{0}]", names.join(RelayMultiplayerManager::LogListSeparator)));
}

} // namespace

void RelayMultiplayerManager::CreateMatch()
{
    // A request in the wrong state is dropped here without an event, whereas JoinMatch answers one
    // with MatchJoinFailed.
    if (_currentState != State::Authenticated || _isEnteringRoom)
        return;
    EventBus::Trigger(MultiplayerEvents::MatchCreateInitiated);
    StartTask(EnterRoom(HostRoom(), MultiplayerEvents::MatchCreated, MultiplayerEvents::MatchCreateFailed));
}

void RelayMultiplayerManager::JoinMatch(const QString& _pin)
{
    if (_isEnteringRoom)
        return;
    // Longer text is cut to PinLenght characters. Shorter text keeps its size and so fails the
    // check below, after MatchJoinInitiated has gone out, so listeners get a start and then a
    // failure.
    const QString roomPin = _pin.left(PinLenght);
    EventBus::Trigger(MultiplayerEvents::MatchJoinInitiated);
    if (roomPin.size() != PinLenght || _currentState != State::Authenticated)
        EventBus::Trigger(MultiplayerEvents::MatchJoinFailed);
    else
        StartTask(EnterRoom(JoinRoom(roomPin), MultiplayerEvents::MatchJoined, MultiplayerEvents::MatchJoinFailed));
}

void RelayMultiplayerManager::ExitMatch()
{
    Log::Info("ExitMatch");
}

// Already true while the room is being prepared, because HostRoom seats the host through OnJoin
// before it sets Hosting, and OnJoin asks this to mark the slot as the host's.
bool RelayMultiplayerManager::IsHost() const
{
    return _currentMatchCreationState == MatchCreationState::PreparingForHosting
        || _currentMatchCreationState == MatchCreationState::Hosting;
}

std::optional<nakama::Presence> RelayMultiplayerManager::Self() const
{
    return match ? std::optional(match->Self) : std::nullopt;
}

std::optional<std::vector<nakama::Presence>> RelayMultiplayerManager::UserPresences() const
{
    return match ? std::optional(match->Presences) : std::nullopt;
}

// Runs one of the two ways into a room and judges the outcome by whether match is set, not by
// whether an exception came. This works because both paths empty match in LeaveRoom before they
// ask the server for anything new.
Task<> RelayMultiplayerManager::EnterRoom(Task<> path, const char* success, const char* failure)
{
    _isEnteringRoom = true;
    try {
        co_await path;
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
    // Must be cleared before the loop below, or Heed would put the handlers back into the queue
    // instead of running them.
    _isEnteringRoom = false;
    EventBus::Trigger(match ? success : failure);
    // The queue is moved out first, so a handler that leads to another Heed cannot change the list
    // being walked. After a failed entry match is empty and Heed discards them all.
    for (const auto& [matchId, handler] : std::exchange(_heldBack, {}))
        Heed(matchId, handler);
}

Task<> RelayMultiplayerManager::HostRoom()
{
    _currentMatchCreationState = MatchCreationState::PreparingForHosting;
    PreparePlayersData(PlayerCount);
    Log::Info("CreateMatch");
    // LeaveRoom also forgets the host's session, so _hostSessionId can be set only after it.
    co_await LeaveRoom();

    pin = co_await CallProcedure("createRoomWithPin", QString());
    // JoinMatch accepts exactly PinLenght characters, so nobody could enter a room with a PIN of
    // another size.
    if (pin->size() != PinLenght)
        throw nakama::Error("The game server handed out a PIN that nobody could type.");
    match = co_await NakamaManager::Instance()->Socket()->CreateMatch(*pin);
    Log::Info("matchID:" + match->Id);

    _hostSessionId = match->Self.SessionId;
    // Needs match, since OnJoin compares the session with match->Self to recognise the host.
    OnJoin(Self());
    for (const nakama::Presence& presence : match->Presences)
        std::cout << Format("User id '{0}' name '{1}'.", presence.UserId, presence.Username).toStdString() << '\n';
    LogPresences(*match);
    _currentMatchCreationState = MatchCreationState::Hosting;
}

Task<> RelayMultiplayerManager::JoinRoom(QString roomPin)
{
    _currentMatchCreationState = MatchCreationState::PreparingToJoin;
    // A guest starts without slots. MergePlayers makes them from the size of the first list that
    // arrives, or the host's list is taken whole.
    playerDatas.reset();
    pin = roomPin;
    Log::Info("JoinMatch " + roomPin);
    co_await LeaveRoom();

    const QString request = JSONExtensions::Serialize({{"pin", roomPin}});
    const QString matchId = co_await CallProcedure("getMatchIdByPin", request);
    Log::Info(matchId);
    // Thrown before match is assigned, so EnterRoom reports the failure.
    if (matchId.isEmpty())
        throw nakama::Error("No room has that PIN.");
    match = co_await NakamaManager::Instance()->Socket()->JoinMatch(matchId);
    LogPresences(*match);
    _currentMatchCreationState = MatchCreationState::Joined;
}

Task<> RelayMultiplayerManager::LeaveRoom()
{
    _hostSessionId.reset();
    // match is emptied before the wait, so an error from LeaveMatch still counts as a failed entry
    // and not as being in the old room.
    if (const std::optional<nakama::Match> earlier = std::exchange(match, std::nullopt))
        co_await NakamaManager::Instance()->Socket()->LeaveMatch(earlier->Id);
    // The next room may be the same one again.
    _heldBack.clear();
}

// Messages of a room can come in before match is assigned. They are held back during the entry and
// then run if their id is that of the room entered.
void RelayMultiplayerManager::Heed(const QString& matchId, Action handler)
{
    if (_isEnteringRoom)
        _heldBack.emplace_back(matchId, std::move(handler));
    else if (match && match->Id == matchId)
        Guarded(handler);
}
