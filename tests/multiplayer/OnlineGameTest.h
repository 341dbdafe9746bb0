// The fixture for one real phone in a room whose other members the test speaks for.
#pragma once

#include "multiplayer/WithLocalServer.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"
#include "support/GameTest.h"

class OnlineGameTest : public GameTest, protected WithLocalServer {
protected:
    OnlineGameTest()
    {
        assets.Patch("NakamaSettings.json", {{"port", localServer->Port()}});
        Launch();
        GoOnline();
    }

    // A guest hears of its own join before it has any slots, and says so.
    void TearDown() override { phone->recorded.errors.removeAll("playerDatas is not initialized."); }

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

    static PlayerData OwnSeat() { return {PlayerPresence::From(*Relay().Self()), false}; }
    static RelayMultiplayerManager& Relay() { return *RelayMultiplayerManager::Instance(); }

    const QString createOrJoin = "multiplayerCreateOrJoinLobby";
};
