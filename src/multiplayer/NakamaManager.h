// The one holder of the connection to the game server: client, session, realtime socket and account.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"
#include "multiplayer/JSONExtensions.h"
#include "multiplayer/nakama/NakamaClient.h"
#include "multiplayer/nakama/NakamaSocket.h"

class NakamaManager : public SceneComponent, public PersistentSingleton<NakamaManager> {
    Q_OBJECT
    QML_ELEMENT
    // The resource path of a NakamaSettings asset.
    Q_PROPERTY(QString connectionSettings MEMBER connectionSettings REQUIRED)

public:
    void LoginWithDevice();
    void LoginWithCustomId(const QString& customId);
    void LogOut();
    bool IsLoggedIn() const { return _isConnected && socket && client && session; }

    // None without a session. Raises when the call fails.
    Task<std::optional<nakama::RpcReply>> SendRPC(QString rpc, QString payload);
    void UpdateDisplayName(const QString& displayName);

    nakama::Client* Client() const { return client.get(); }
    nakama::Session* Session() const { return session.get(); }
    nakama::Socket* Socket() const { return socket; }
    const std::optional<nakama::Account>& Account() const { return account; }
    std::optional<nakama::User> User() const { return account ? std::optional(account->User) : std::nullopt; }
    std::optional<QString> DisplayName() const { return account ? account->User.DisplayName : std::nullopt; }
    std::optional<QString> Wallet() const { return account ? account->Wallet : std::nullopt; }

    template <class T>
    T GetWallet() const
    {
        return JSONExtensions::Deserialize<T>(Wallet().value_or(QString())).value_or(T());
    }

signals:
    void onConnecting();
    void onConnected();
    void onDisconnected();
    void onLoginSuccess();
    void onLoginFail();

private:
    void Awake() override;

    nakama::Client& NewClient();
    Task<> LoginAsync(Task<nakama::Session> sessionTask);
    Task<> SendDisplayName(QString displayName);
    void NewSocket();
    void CloseSocket();
    void Connected();
    void Disconnected();

    QString connectionSettings;
    // Shared with the calls under way, which may outlast the next login.
    std::shared_ptr<nakama::Client> client;
    std::shared_ptr<nakama::Session> session;
    nakama::Socket* socket = nullptr;
    std::optional<nakama::Account> account;
    bool _isConnected = false;
};
