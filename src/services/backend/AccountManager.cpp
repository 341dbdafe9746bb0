/*
 * Asks the back end for a guest account, saves the reply and tells the bus how it went. Initialize
 * starts the request if the configuration allows it, and the outcome arrives in OnLoggedIn or
 * OnLoginFailed. Username reads the saved record from its file on each call.
 */
#include "services/backend/AccountManager.h"

#include "engine/Log.h"
#include "engine/events/EventBus.h"
#include "foundation/config/AppConfigManager.h"
#include "services/backend/APIDataStructures.h"
#include "services/backend/APIManager.h"
#include "services/backend/SavedRecord.h"

namespace GuestLogin = APIDataStructures::GuestLogin;

namespace {

constexpr auto UsernameFile = "username";

void OnLoggedIn(const GuestLogin::Response& guest)
{
    Log::Info("Username: " + guest.username.value_or(""));
    // Saved before the event goes out, so that a listener calling Username reads the new name.
    SaveLoadManager::Save(guest, UsernameFile);
    EventBus::Trigger(AccountManager::LoginSuccessEvent);
}

void OnLoginFailed(const QString& error)
{
    Log::Error("Error: " + error);
    EventBus::Trigger(AccountManager::LoginFailedEvent);
}

} // namespace

QString AccountManager::Username()
{
    const auto guest = LoadIfReadable<GuestLogin::Response>(UsernameFile);
    return guest ? guest->username.value_or("") : "";
}

void AccountManager::Initialize()
{
    Log::Info("AccountManager Initialize");
    if (AppConfigManager::IsEnabled(&AppConfig::guestAccount))
        StartTask(GetGuestAccess());
}

Task<> AccountManager::GetGuestAccess()
{
    Log::Info("getting guest access...");
    return APIManager::Instance()->GetRequest<GuestLogin::Response>(GuestLogin::Endpoint, OnLoggedIn, OnLoginFailed);
}
