// The fixture for one real phone in a room whose other members the test speaks for.
#pragma once

#include "local/LocalServer.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"
#include "server/WireClient.h"
#include "support/GameTest.h"

class OnlineGameTest : public GameTest {
protected:
    OnlineGameTest()
    {
        StartServer();
        assets.Patch("NakamaSettings.json", {{"port", localServer->Port()}});
        Launch();
        GoOnline();
    }

    // A guest hears of its own join before it has any slots, and says so.
    void TearDown() override { phone->recorded.errors.removeAll("playerDatas is not initialized."); }

    void StartServer(quint16 port = 0, const QString& key = "defaultkey")
    {
        localServer.emplace(server::Options{.key = key, .now = [this] { return serverTime; }});
        ASSERT_TRUE(localServer->Listen(QHostAddress::LocalHost, port));
    }

    // From the home screen to the choice of a room.
    void GoOnline()
    {
        for (const char* button : {"home/OnPlay", "mode/OnMultiPlayer", "settings/OnNext", "selectLocations/OnNext",
                                   "multiplayerRules/OnNext"})
            Press(button);
    }

    void Create() { Press("multiplayerCreateOrJoinLobby/OnClickMatchCreate"); }
    void Join(const QString& pin)
    {
        phone->Await("multiplayerCreateOrJoinLobby/OnClickMatchJoin");
        Press("multiplayerCreateOrJoinLobby/roomPinCode");
        phone->Type(pin);
        Press("multiplayerCreateOrJoinLobby/OnClickMatchJoin");
    }

    // Waits for the last of these, and expects nothing else on screen once all has settled.
    void ExpectScreens(const QStringList& screens)
    {
        phone->Await(screens.last());
        Advance(0.5);
        EXPECT_EQ(phone->Screens().join(", "), screens.join(", "));
    }

    WireClient& NewMemberOf(const QString& pin)
    {
        WireClient& member = members.emplace_back(localServer->Port());
        member.LogIn(QString("test-member-%1").arg(members.size()));
        member.Create(pin);
        return member;
    }

    // Returns once the phone has dealt with the message.
    void Tell(WireClient& sender, int opCode, const Json& body)
    {
        constexpr int Marker = 99;
        MessageChannel listener;
        bool hasArrived = false;
        QObject::connect(&listener, &MessageChannel::received, [&] { hasArrived = true; });
        Relay().Subscribe(RelayOperationCode{Marker}, &listener, &MessageChannel::received);
        sender.Say(opCode, (body.is_string() ? body.get<QString>() : ToText(body)).toUtf8());
        sender.Say(Marker, {});
        ASSERT_TRUE(ServeUntil([&] { return hasArrived; }));
    }

    static PlayerData Seat(const WireClient& member, bool host = false)
    {
        return {PlayerPresence::From(member.self.get<nakama::Presence>()), host};
    }

    static RelayMultiplayerManager& Relay() { return *RelayMultiplayerManager::Instance(); }

    const QString createOrJoin = "multiplayerCreateOrJoinLobby";
    qint64 serverTime = 1'600'000'000;
    std::optional<server::LocalServer> localServer;
    std::list<WireClient> members;
};
