// The relay's login state and its local tick.
#include "multiplayer/relay/RelayMultiplayerManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/events/EventBus.h"
#include "engine/time/Clock.h"
#include "foundation/config/AppConfigManager.h"
#include "multiplayer/NakamaManager.h"
#include "multiplayer/relay/MultiplayerEvents.h"

namespace {

// Multiplayer counts as on when there is no config or it has no multiplayer section; only enabled
// set to false switches it off.
bool IsSwitchedOff()
{
    const AppConfig* config = AppConfigManager::Instance() ? AppConfigManager::Instance()->Config() : nullptr;
    return config && config->multiplayer && !config->multiplayer->enabled;
}

} // namespace

void RelayMultiplayerManager::Initialize()
{
    // Passing only from Unknown keeps the signals connected once; a second pass would run each
    // handler twice per login.
    if (_currentState != State::Unknown || IsSwitchedOff())
        return;
    _currentState = State::Initializing;
    const NakamaManager* session = NakamaManager::Instance();
    connect(session, &NakamaManager::onLoginSuccess, this, &RelayMultiplayerManager::OnLoginSuccess);
    connect(session, &NakamaManager::onLoginFail, this, &RelayMultiplayerManager::OnLoginFail);
    connect(session, &NakamaManager::onDisconnected, this, &RelayMultiplayerManager::OnDisconnected);
    _currentState = State::Initialized;
}

void RelayMultiplayerManager::Login()
{
    Initialize();
    if (_currentState == State::Authenticating || _currentState == State::Authenticated)
        return;
    // Set before the event, so that a listener that calls Login again is turned away by the check
    // above.
    _currentState = State::Authenticating;
    EventBus::Trigger(MultiplayerEvents::LoginInitiated);
    NakamaManager::Instance()->LoginWithDevice();
}

void RelayMultiplayerManager::OnLoginSuccess()
{
    _currentState = State::Authenticated;
    Log::Info("MultiplayerManager: OnLoginSuccess");
    // The socket is listened to and the tick started before LoginSuccess goes out, so a listener
    // may enter a room at once.
    ListenToSocket();
    // StartTicking never ends, so a login after a lost connection must not start a second loop,
    // which would double the ticks.
    if (!std::exchange(_isTicking, true))
        StartTask(StartTicking());
    EventBus::Trigger(MultiplayerEvents::LoginSuccess);
}

void RelayMultiplayerManager::OnLoginFail()
{
    // Leaves Authenticating, or the retried Login would return at its check.
    _currentState = State::Initialized;
    ++retryCounter;
    // The counter has already gone up, so with a retryTime of 5 the first failure waits 10, the
    // second 15.
    const float retryDelay = retryTime * static_cast<float>(1 + retryCounter);
    Log::Info(Format("MultiplayerManager: OnLoginFail {0}", retryDelay));
    if (retryEnabled)
        Invoke(&RelayMultiplayerManager::Login, retryDelay);
    EventBus::Trigger(MultiplayerEvents::LoginFailed);
}

// The room goes with the socket. The room state stays, so that a host can finish its round alone.
void RelayMultiplayerManager::OnDisconnected()
{
    // A disconnect during Authenticating must not set the state back, or a second Login could
    // start beside the first.
    if (_currentState != State::Authenticated)
        return;
    _currentState = State::Initialized;
    // From here on Send drops its data, while the slots below keep their host mark and game data.
    match.reset();
    if (playerDatas)
        std::ranges::for_each(*playerDatas, &PlayerData::ResetPresence);
    emit onPlayersUpdate();
}

Task<> RelayMultiplayerManager::StartTicking()
{
    const Clock* clock = Clock::Instance();
    // Each tick is due SendRate, 0.2 s, after the last due time, not after the last wake-up, so
    // small delays do not add up: due at 10.0 and done at 10.05, the next is at 10.2. After a
    // stall until 11.0 the maximum gives 11.0, so one tick follows at once instead of the five
    // that were missed.
    for (double due = clock->Time() + SendRate;; due = std::max(due + SendRate, clock->Time())) {
        co_await Seconds(due - clock->Time());
        LocalTickPassed();
    }
}

void RelayMultiplayerManager::LocalTickPassed()
{
    Guarded([this] { emit onLocalTick(); });
}
