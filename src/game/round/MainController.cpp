/*
 * Ties the round, its settings, the online messages and the device together behind one component.
 * Awake prepares the device and fills in the settings that StartGame later reads, and OnEnable
 * starts listening for a host's set-up. StartGame then generates a round and reports it to
 * analytics. The store, review and event methods pass their calls on to services.
 */
#include "game/round/MainController.h"

#include "engine/Log.h"
#include "engine/device/Device.h"
#include "engine/device/RateDialog.h"
#include "engine/device/UrlOpener.h"
#include "foundation/settings/ToolsManager.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int FrameRate = 60;
constexpr double ReviewDelay = 0.1;

} // namespace

MainController* MainController::Instance()
{
    MainController* controller = Singleton::Instance();
    if (!controller)
        Log::Error("no maincontroller");
    return controller;
}

bool MainController::StartGame()
{
    // A second call during a round succeeds without drawing again or logging another event.
    if (isGameStarted)
        return true;
    Log::Info("StartGame");
    if (!GenerateRound())
        return false;
    // Clears the countdown and result left over from the previous round, now that a new one is
    // certain to start.
    MPGameState = {};

    // Logged after the round is generated, since the counts describe what was drawn:
    // location_count is the number of candidates, not of checked locations.
    AnalyticsManager::Instance()->LogEvent("game_start",
                                           {{"player_count", static_cast<int>(players.size())},
                                            {"spy_count", static_cast<int>(GetSpies().size())},
                                            {"location_count", static_cast<int>(availableLocations.size())},
                                            {"hint_enabled", NeedToShowAvailableLocations},
                                            {"role_play_enabled", GetBoolSetting(Constants::Settings::GiveRoles)},
                                            {"game_mode", GameModeName()}});
    return true;
}

void MainController::LogEvent(const QString& eventName)
{
    AnalyticsManager::Instance()->LogEvent(eventName);
}

void MainController::LogEvent(const QString& name, const QString& parameterName, const EventData::Value& parameterValue)
{
    AnalyticsManager::Instance()->LogEvent(name, {{parameterName, parameterValue}});
}

void MainController::OpenStoreAppPage()
{
    UrlOpener::Instance()->OpenStorePage(ToolsManager::Settings()->AndroidAppId);
}

void MainController::RequestReviewWithDelay()
{
    Invoke(&MainController::RequestReview, ReviewDelay);
}

void MainController::RequestReview()
{
    RateDialog::Instance()->Request();
}

void MainController::Awake()
{
    // A component that is not the singleton's instance must not repeat the set-up.
    if (!IsInstance())
        return;
    FrameLoop::Instance()->SetTargetFrameRate(FrameRate);
    Device::Instance()->KeepScreenAwake();
    LoadSettings();
    LoadXmlStringTable();
}

void MainController::OnEnable()
{
    // The relay may be absent, in which case the game runs without online messages. The instance
    // check keeps a second controller from handling the same set-up twice.
    if (RelayMultiplayerManager* relay = RelayMultiplayerManager::Instance(); relay && IsInstance())
        relay->Subscribe(MultiplayerInitialState::Code, this, &MainController::OnSetUpMessage);
}
