/*
 * Logs in to the game server and keeps what the login yields for later calls. Each login makes a
 * new client, authenticates, opens a socket and fetches the account, in that order, and ends in
 * either onLoginSuccess or onLoginFail. The socket's own signals keep _isConnected up to date.
 * Calls that wait for the server hold their own references, because another login may replace the
 * members meanwhile.
 */
#include "multiplayer/NakamaManager.h"

#include "engine/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/Resources.h"

namespace {

constexpr bool AppearOnline = false;
constexpr double ConnectTimeout = 30;
constexpr auto LanguageTag = "en";

} // namespace

void NakamaManager::Awake()
{
    connect(Application::Instance(), &Application::quitting, this, &NakamaManager::CloseSocket);
}

void NakamaManager::LoginWithDevice()
{
    Log::Info("NakamaManager:LoginWithDevice");
    StartTask(LoginAsync(NewClient().AuthenticateDevice(Device::Instance()->UniqueIdentifier())));
}

void NakamaManager::LoginWithCustomId(const QString& customId)
{
    Log::Info("NakamaManager:LoginWithCustomId");
    StartTask(LoginAsync(NewClient().AuthenticateCustom(customId)));
}

void NakamaManager::LogOut()
{
    // The socket's closed signal then clears _isConnected, without which IsLoggedIn is false.
    Log::Info("NakamaManager:LogOut");
    CloseSocket();
}

Task<std::optional<nakama::RpcReply>> NakamaManager::SendRPC(QString rpc, QString payload)
{
    // These copies keep both objects alive until the reply arrives, even if a new login replaces
    // the members.
    const auto [callClient, callSession] = std::pair(client, session);
    if (!callClient || !callSession)
        co_return std::nullopt;
    co_return co_await callClient->Rpc(*callSession, rpc, payload);
}

void NakamaManager::UpdateDisplayName(const QString& displayName)
{
    // Checked here because SendDisplayName dereferences both without asking.
    if (client && session)
        StartTask(SendDisplayName(displayName));
}

Task<> NakamaManager::SendDisplayName(QString displayName)
{
    const auto [callClient, callSession] = std::pair(client, session);
    co_await callClient->UpdateDisplayName(*callSession, displayName);
}

nakama::Client& NakamaManager::NewClient()
{
    client = std::make_shared<nakama::Client>(
        Resources::Instance()->Load<NakamaSettings>(connectionSettings).value_or(NakamaSettings()));
    return *client;
}

Task<> NakamaManager::LoginAsync(Task<nakama::Session> sessionTask)
{
    // The authentication was begun on this client, and the account must be fetched from the same
    // one, even if the member changes during the waits below.
    const std::shared_ptr<nakama::Client> loginClient = client;
    Log::Info("NakamaManager:LoginAsync");
    emit onConnecting();
    try {
        const auto loginSession = std::make_shared<nakama::Session>(co_await sessionTask);
        // Stored before the socket connects, so SendRPC can already use it while the login is
        // still under way.
        session = loginSession;
        NewSocket();
        co_await socket->Connect(*loginSession, AppearOnline, ConnectTimeout, LanguageTag);
        account = co_await loginClient->GetAccount(*loginSession);
        // The socket may have connected and closed again while the account was on its way. Without
        // this check, onLoginSuccess could follow onDisconnected.
        if (!_isConnected)
            throw nakama::Error("The socket closed during the login.");
    } catch (const std::exception& error) {
        Log::Info(error.what());
        emit onLoginFail();
        co_return;
    }
    emit onLoginSuccess();
}

void NakamaManager::NewSocket()
{
    // The earlier socket is left as it is, but no longer speaks for the connection.
    if (socket)
        socket->disconnect(this);
    // Has to be cleared by hand, since the earlier socket's closed signal no longer arrives here.
    _isConnected = false;
    socket = new nakama::Socket(client->SocketUrl(), this);
    connect(socket, &nakama::Socket::connected, this, &NakamaManager::Connected);
    connect(socket, &nakama::Socket::closed, this, &NakamaManager::Disconnected);
}

void NakamaManager::CloseSocket()
{
    if (socket)
        socket->Close();
}

void NakamaManager::Connected()
{
    Log::Info("NakamaManager:Connected");
    _isConnected = true;
    emit onConnected();
}

void NakamaManager::Disconnected()
{
    Log::Info("NakamaManager:Disconnected");
    _isConnected = false;
    emit onDisconnected();
}
