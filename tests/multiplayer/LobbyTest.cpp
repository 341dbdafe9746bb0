/*
 * Follows the phone through creating, joining and losing a room, as a host and as a guest. The
 * base fixture brings it to the choice of a room; the tests then press buttons, add scripted
 * members or stop and restart the local server, and check the screens, overlays and status texts.
 * Changes that come from the network are waited for with ServeUntil or Await, because they show
 * only after the server and the phone have exchanged messages.
 */
#include "game/round/MainController.h"
#include "multiplayer/OnlineGameTest.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class LobbyTest : public OnlineGameTest {
protected:
    // The overlay has to lie over the choice of a room, and dismissing it has to leave that screen
    // alone on display.
    void ExpectFailure(const QString& overlay)
    {
        ExpectScreens({createOrJoin, overlay});
        Press(overlay + "/Dismiss");
        ExpectScreens({createOrJoin});
    }

    bool CanStart() { return phone->Node("multiplayerLobby/OnNext")->property("interactable").toBool(); }
};

} // namespace

TEST_F(LobbyTest, TheHostSharesThePinAndCanStartOnlyWithEverySlotTaken)
{
    Create();
    // After the first tap the button offers no point to press, so a second tap cannot ask for
    // another room.
    EXPECT_FALSE(phone->PressPoint(phone->Node(createOrJoin + "/OnClickMatchCreate")));
    ExpectScreens({"multiplayerLobby"});
    const QString pin = phone->Text("multiplayerLobby/roomPinCode");
    Press("multiplayerLobby/OnShare");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), pin);
    EXPECT_TRUE(phone->Shows("multiplayerLobby/lobby.copied"));

    // Slots count from 0: the host sits in 0, slot 2 still waits, and slot 3 does not exist in a
    // room of three.
    EXPECT_TRUE(phone->Shows("multiplayerLobby/presences/0/host")
                && phone->Shows("multiplayerLobby/presences/2/waiting"));
    EXPECT_FALSE(phone->Shows("multiplayerLobby/presences/3") || CanStart());
    NewMemberOf(pin);
    WireClient& last = NewMemberOf(pin);
    EXPECT_TRUE(ServeUntil([&] { return CanStart(); }));
    // The connection breaks without a message of leaving, and the host must still lose the right
    // to start.
    last.socket.abort();
    EXPECT_TRUE(ServeUntil([&] { return !CanStart(); }));
}

TEST_F(LobbyTest, AFailedLoginIsExplainedAndTheLatestRequestIsTheOneCarriedOut)
{
    // The phone was launched with this port in its settings, so each later server has to listen on
    // the same one.
    const quint16 port = localServer->Port();
    localServer.reset();
    Create();
    ExpectFailure("Disconnect");

    // The server is back but expects a different key, so the login fails with the same overlay as
    // when nothing answered.
    StartServer(port, "another key");
    Create();
    ExpectFailure("Disconnect");

    StartServer(port);
    NewMemberOf("K7M2QX");
    Join("k7m2qx");
    ExpectScreens({"multiplayerLobby"});
    EXPECT_EQ(phone->Text("multiplayerLobby/roomPinCode"), "K7M2QX");
    EXPECT_FALSE(phone->Shows("multiplayerLobby/OnNext"));
}

TEST_F(LobbyTest, AWrongPinOrAFullRoomIsExplainedAndLeavesAUsableGame)
{
    // The first pin is too short, and the second has the right length but no room.
    for (const char* pin : {"K7M", "ZZZZZZ"}) {
        Join(pin);
        ExpectFailure("JoinMatchFailed");
    }

    // These three take the seats of the host's list. The phone still gets into the lobby, and only
    // that list tells it that there is no place left.
    WireClient &host = NewMemberOf("K7M2QX"), &second = NewMemberOf("K7M2QX"), &third = NewMemberOf("K7M2QX");
    Join("K7M2QX");
    phone->Await("multiplayerLobby");
    Tell(host, 1, {Seat(host, true), Seat(second), Seat(third)});
    Press("roomFull/Dismiss");
    ExpectScreens({"multiplayerLobby"});
    EXPECT_THAT(phone->Text("multiplayerLobby/statusLabel"), HasText("full"));

    host.socket.abort();
    EXPECT_TRUE(ServeUntil([&] { return phone->Text("multiplayerLobby/statusLabel").contains("host has left"); }));
    EXPECT_FALSE(phone->Shows("multiplayerLobby/presences/0/host"));

    Press("multiplayerLobby/OnBack");
    serverTime += 120;
    Create();
    ExpectScreens({"multiplayerLobby"});
    EXPECT_FALSE(phone->Shows("multiplayerLobby/warning"));
}

TEST_F(LobbyTest, TheFieldUnderADismissedFailureIsAwaitedUntilATapReachesIt)
{
    Join("ZZZZZZ");
    Press("JoinMatchFailed/Dismiss");
    // Await may return only when a tap can reach the field. If it returned while the overlay was
    // still in the way, the Tap below would throw.
    phone->Await(createOrJoin + "/roomPinCode");
    EXPECT_NO_THROW(phone->Tap(createOrJoin + "/roomPinCode"));
}

TEST_F(LobbyTest, AGuestIsToldWhenTheSeatOfItsDeadConnectionGoes)
{
    WireClient &host = NewMemberOf("K7M2QX"), &other = NewMemberOf("K7M2QX");
    Join("K7M2QX");
    phone->Await("multiplayerLobby");
    PlayerData dead = OwnSeat();
    // The list still holds the phone's player under a different session, so the phone waits and
    // does not yet report a missing seat.
    dead.Presence->SessionId = "an earlier connection";
    Tell(host, 1, {Seat(host, true), Seat(other), dead});
    ExpectScreens({"multiplayerLobby"});

    // Now that seat is empty and the phone is in no other. The status reads "no seat", whereas a
    // list filled by others reads "full".
    Tell(host, 1, {Seat(host, true), Seat(other), PlayerData()});
    Press("roomFull/Dismiss");
    EXPECT_THAT(phone->Text("multiplayerLobby/statusLabel"), HasText("no seat"));
}

TEST_F(LobbyTest, AServerThatRestartsTakesTheRoomWithItButNotTheGame)
{
    Create();
    phone->Await("multiplayerLobby");
    // The new server knows nothing of the room, so the lobby shows a warning and the round cannot
    // start.
    StartServer(localServer->Port());
    phone->Await("multiplayerLobby/warning");
    EXPECT_FALSE(CanStart());

    Press("multiplayerLobby/OnBack");
    Create();
    ExpectScreens({"multiplayerLobby"});

    // This time it goes just as a room is asked for.
    Press("multiplayerLobby/OnBack");
    Create();
    StartServer(localServer->Port());
    ExpectFailure("CreateMatchFailed");
    Create();
    ExpectScreens({"multiplayerLobby"});
}

TEST_F(LobbyTest, BackingOutToTheSettingsGivesARoundAndARoomOfTheNewSize)
{
    // Goes back three screens to the settings, adds a fourth player and comes forward again. The
    // game and the relay each keep a list, and both have to grow from 3 to 4.
    for (const char* button :
         {"multiplayerCreateOrJoinLobby/OnBack", "multiplayerRules/OnBack", "selectLocations/OnBack",
          "settings/OnAddPlayer", "settings/OnNext", "selectLocations/OnNext", "multiplayerRules/OnNext"})
        Press(button);
    Create();
    phone->Await("multiplayerLobby");

    EXPECT_THAT(Game().players, SizeIs(4));
    EXPECT_THAT(*Relay().playerDatas, SizeIs(4));
}
