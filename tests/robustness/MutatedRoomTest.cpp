// The whole game in a room whose other member, or whose server, talks nonsense, while the monkey plays on.

#include "game/round/MainController.h"
#include "multiplayer/Processes.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"
#include "robustness/RobustnessTest.h"
#include "robustness/TamperingProxy.h"
#include "server/WireClient.h"

#include <QRegularExpression>

namespace {

// It also turns steps into rooms: 160 steps make four rooms.
constexpr int MessagesPerRoom = 40;
// The server drops a member who says more at once.
constexpr int LongestMessage = 2800;

// The phone reaches the server through the proxy, while the other member connects directly.
// Nonsense can therefore come from either side: from the member, who says it, or from the proxy,
// which alters texts on their way.
class MutatedRoomTest : public RobustnessTest {
protected:
    void SetUp() override
    {
        const quint16 port = server.address.section(':', -1).toUShort();
        proxy.emplace(port, [this](const QByteArray& text) {
            // While the server is lying, about one text in three is altered; the rest pass, so
            // that a conversation can still get somewhere.
            return isServerLying && random.bounded(3) == 0 ? mutator.Any(ParseJson(text)) : text;
        });
        // The port must be set before Start(), or the game would go past the proxy.
        assets.Patch("NakamaSettings.json", {{"port", proxy->serverPort()}});
        other.emplace(port);
        other->LogIn("the-other-member");
        Start();
    }

    // The phone belongs to a base class and would outlive the proxy and the server, which are
    // destroyed first, so the game is closed while both still run.
    void TearDown() override { Quit(); }

    void GoToRooms()
    {
        monkey->GoHome();
        monkey->Reach({"OnClickMatchCreate"}, {"OnPlay", "OnMultiPlayer", "OnNext", "allLocationsPackButton"});
    }

    // Presses the button, and waits until the phone is in the lobby or has given up.
    bool Enter(const QString& button)
    {
        phone->Tap("multiplayerCreateOrJoinLobby/" + button);
        // Any screen with "Failed" or "Disconnect" in its name counts as giving up. With a lying
        // server the wait below covers up to 300 steps of 0.25, or 75 seconds of the phone's time.
        const auto isOver = [this] {
            return phone->Shows("multiplayerLobby")
                || !phone->Screens().filter(QRegularExpression("Failed|Disconnect")).isEmpty();
        };
        // A reply that is garbled beyond recognition is only missed when its time is up.
        for (int frame = 0; isServerLying && frame < 300 && !isOver(); ++frame)
            Step(0.25);
        return RunUntil(isOver) && phone->Shows("multiplayerLobby");
    }

    bool HostOther()
    {
        GoToRooms();
        if (!Enter("OnClickMatchCreate"))
            return false;
        // The game runs in this process, so the match can be read from its relay. That needs the
        // phone to be in the lobby already.
        other->Join(RelayMultiplayerManager::Instance()->MatchId());
        return true;
    }

    bool JoinOther()
    {
        // One server serves all the rooms of a test, so each room gets a new PIN, from 100001 on.
        const QString pin = QString::number(++lastPin);
        other->Create(pin);
        GoToRooms();
        phone->Tap("multiplayerCreateOrJoinLobby/roomPinCode");
        phone->Type(pin);
        return Enter("OnClickMatchJoin");
    }

    // What an honest host would send, by op code.
    std::vector<std::pair<int, Json>> Script() const
    {
        // The script is built anew for each room, with the presences of the moment. If the phone
        // has none, an empty one takes its seat.
        const auto seat = [](const nakama::Presence& member, bool isHost) {
            return PlayerData{PlayerPresence::From(member), isHost};
        };
        const Json seats = {seat(other->self, true),
                            seat(RelayMultiplayerManager::Instance()->Self().value_or(nakama::Presence()), false),
                            PlayerData()};
        const MultiplayerInitialState setUp{
            {{"A", 1, true}, {"B", 2, false}, {"C", 3, false}}, {101, 102, 103, 104, 105}, 102, true, 2};
        return {{1, seats},
                {11, setUp},
                {12, MultiplayerGameState{300, 12.5, "4:47", false, 0}},
                {12, MultiplayerGameState{300, 13.5, "4:46", true, 0}}};
    }

    void Talk()
    {
        const auto script = Script();
        for (size_t count = 0; count < MessagesPerRoom; ++count) {
            const auto& [code, body] = script[count % script.size()];
            // When the proxy does the damage, the member speaks honestly. Otherwise one message in
            // four is left whole, so that the room can move on between the damaged ones.
            other->Say(code,
                       isServerLying || random.bounded(4) == 0 ? ToText(body).toUtf8()
                                                               : mutator.Any(body).left(LongestMessage));
            other->Flush();
            other->inbox.clear();
            // In the lobby the monkey acts about once in eight messages, which gives the script
            // time to start a round before a tap leads out of the room.
            if (phone->Shows("multiplayerLobby") && random.bounded(8))
                Advance(0.1);
            else
                monkey->Play(1);
            screensSeen += monkey->screensSeen;
        }
    }

    // Declared before the proxy and the other member, so it is there before them and destroyed
    // after them.
    ServerProcess server;
    std::optional<TamperingProxy> proxy;
    std::optional<WireClient> other;
    bool isServerLying = false;
    int lastPin = 100'000;
    QSet<QString> screensSeen;
};

TEST_F(MutatedRoomTest, MessagesFromAnotherMember)
{
    for (int room = 0; room < Steps(160) / MessagesPerRoom; ++room) {
        // In three rooms of four the phone is the guest, and in the fourth it hosts.
        ASSERT_TRUE(room % 4 == 3 ? HostOther() : JoinOther());
        Talk();
    }
    monkey->GoHome();
    PlayRound();
}

TEST_F(MutatedRoomTest, RepliesAndFramesFromTheServer)
{
    for (int room = 0; room < Steps(240) / MessagesPerRoom; ++room) {
        // Only a launch logs in anew.
        if (room % 3 == 2)
            Start();
        // Rooms 0 and 3 are joined honestly and spoiled afterwards; the others are lied to while
        // joining. Before room 2 the flag is still true from the room before, so that launch meets
        // the lies too.
        isServerLying = room % 3 != 0;
        // Failing to join is a fair result against a lying server, so it is not asserted.
        const bool isInRoom = JoinOther();
        isServerLying = true;
        if (isInRoom)
            Talk();
    }
    monkey->GoHome();
    PlayRound();
}

} // namespace
