// Three monkeys in one room, each on a phone in a process of its own.

#include "game/round/Constants.h"
#include "multiplayer/Processes.h"
#include "robustness/RobustnessTest.h"

#include <list>
#include <ranges>

namespace {

constexpr int PhoneCount = Constants::MinPlayers;
constexpr int StepsPerTurn = 4;
constexpr int TurnsPerRoom = 12;

class MonkeysInARoomTest : public testing::Test {
protected:
    MonkeysInARoomTest()
    {
        for (int i = 0; i < PhoneCount; ++i)
            phones.emplace_back(server, "en", Seed() * PhoneCount + i);
    }

    void Everyone(const QString& command)
    {
        for (PhoneProcess& phone : phones)
            phone.Send(command);
        for (PhoneProcess& phone : phones)
            phone.Sync();
    }

    // From the home screen into the lobby of the first phone's room.
    void Gather()
    {
        PhoneProcess& host = phones.front();
        Everyone("reach settings/OnNext OnPlay OnMultiPlayer");
        host.Press("settings/OnDeletePlayer", Constants::MaxPlayers - PhoneCount);
        Everyone("reach OnClickMatchCreate OnNext allLocationsPackButton");
        host.Press("multiplayerCreateOrJoinLobby/OnClickMatchCreate");
        host.Await("multiplayerLobby");
        const QString pin = host.Look()["multiplayerLobby/roomPinCode"];
        for (PhoneProcess& guest : std::views::drop(phones, 1)) {
            guest.Press("multiplayerCreateOrJoinLobby/roomPinCode");
            guest.Send("type " + pin);
            guest.Press("multiplayerCreateOrJoinLobby/OnClickMatchJoin");
        }
        Everyone("await multiplayerLobby");
    }

    ServerProcess server;
    std::list<PhoneProcess> phones;
};

TEST_F(MonkeysInARoomTest, CannotBreakTheGame)
{
    Everyone("home");
    for (int room = 0; room * PhoneCount * TurnsPerRoom * StepsPerTurn < Steps(400); ++room) {
        Gather();
        // Left to themselves, they mostly wander off before the round begins. The host starts it before the others
        // are let loose, or one of them may leave the room between the host's look at the button and its tap.
        if (room % 3 != 2) {
            phones.front().Press("multiplayerLobby/OnNext");
            phones.front().Sync();
        }
        for (int turn = 0; turn < TurnsPerRoom; ++turn)
            Everyone("monkey " + QString::number(StepsPerTurn));
        Everyone("home");
        // The next phone hosts.
        phones.splice(phones.end(), phones, phones.begin());
    }
}

} // namespace
