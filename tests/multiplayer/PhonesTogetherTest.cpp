// Whole online games, with the local server and every phone in a process of its own.
#include "multiplayer/Processes.h"
#include "support/Matchers.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <list>
#include <ranges>
#include <set>

namespace {

// Keeps the server and the phones, of which the first is the host and the rest are guests.
// Commands are only queued on a phone, so a step that depends on another phone needs a Sync or
// Look on that one first.
class PhonesTogetherTest : public testing::Test {
protected:
    // Needs at least one phone; front() of an empty list is undefined.
    PhoneProcess& Host() { return phones.front(); }
    // A view onto the list itself, so the guests are the real phones, and there are none while
    // only the host exists.
    auto Guests() { return std::views::drop(phones, 1); }

    PhoneProcess& NewPhone(const QString& locale = "en")
    {
        // The count so far becomes the seed: 0 for the host, 1 for the first guest, and so on.
        return phones.emplace_back(server, locale, static_cast<int>(phones.size()));
    }

    // From the home screen to the choice of a room, pressing these on the settings screen.
    static void GoOnline(PhoneProcess& phone, const QStringList& settings = {})
    {
        phone.Press("home/OnPlay");
        phone.Press("mode/OnMultiPlayer");
        for (const QString& button : settings)
            phone.Press("settings/" + button);
        for (const char* next : {"settings/OnNext", "selectLocations/OnNext", "multiplayerRules/OnNext"})
            phone.Press(next);
        // A failed step on the way raises here and not in the middle of the test.
        phone.Sync();
    }

    QString CreateRoom()
    {
        Host().Press("multiplayerCreateOrJoinLobby/OnClickMatchCreate");
        Host().Await("multiplayerLobby");
        // Look also waits for the press and the await above, so the lobby is up when the pin is
        // read.
        return Host().Look()["multiplayerLobby/roomPinCode"];
    }

    // Only queues its commands, so several guests can join at once. A failure, or an outcome that
    // never comes, raises at the caller's next Sync.
    static void Join(PhoneProcess& phone, const QString& pin, const QString& outcome = "multiplayerLobby")
    {
        phone.Press("multiplayerCreateOrJoinLobby/roomPinCode");
        phone.Send("type " + pin);
        phone.Press("multiplayerCreateOrJoinLobby/OnClickMatchJoin");
        phone.Await(outcome);
    }

    // Who sits where, by session id, as the phone last logged it.
    static QString Seating(PhoneProcess& phone) { return phone.Log().section("Players: [", -1).section(']', 0, 0); }

    // Sends each guest's join before waiting for the first, so the joins can overlap. The pin goes
    // in lower case, which must work as well.
    void FillRoom()
    {
        const QString pin = CreateRoom();
        for (PhoneProcess& guest : Guests())
            Join(guest, pin.toLower());
        for (PhoneProcess& guest : Guests())
            guest.Sync();
    }

    // Deals the cards and gives the names that the locals read as their location.
    std::set<QString> Deal(int spyCount)
    {
        Host().Press("multiplayerLobby/OnNext");
        // Without this wait a start button that fails would show only later, as a guest that never
        // reaches its role.
        Host().Sync();
        // Sets drop duplicates: as many seats as phones means that no two share a number, and a
        // single location means that the locals agree.
        std::set<QString> seats, locations;
        int spies = 0;
        for (PhoneProcess& phone : phones) {
            phone.Await("role");
            seats.insert(phone.Look()["role/playerNumberLabel"]);
            phone.Press("role/OnNext");
            phone.Await("location");
            // A spy's card carries the spy layer and adds no location.
            if (const auto card = phone.Look(); card.contains("location/spyLayer"))
                ++spies;
            else
                locations.insert(card["location/locationName"]);
            phone.Press("location/OnNext");
            phone.Await("questionsTime");
            phone.Sync();
        }
        EXPECT_THAT(seats, SizeIs(phones.size()));
        EXPECT_EQ(spies, spyCount);
        return locations;
    }

    void ExpectGuestsToShowTheHostsTime(const QString& time)
    {
        EXPECT_EQ(Host().Look()["questionsTime/timerLabel"], time);
        for (PhoneProcess& guest : Guests()) {
            guest.Await("questionsTime/OnPause");
            // The guest's clock stands still here, so its label can reach the host's time only
            // through messages.
            guest.Until([&] { return guest.Look()["questionsTime/timerLabel"] == time; });
        }
    }

    void PlayQuestionTime(const QString& resultButton, const QString& resultLayer)
    {
        Host().Press("questionsTime/OnTap");
        Host().Sync();
        // Until the host's next frame, the guests show the text of the message that it sent as the countdown started.
        for (PhoneProcess& guest : Guests()) {
            guest.Await("questionsTime/OnPause");
            EXPECT_EQ(guest.Look()["questionsTime/timerLabel"], "5:00");
        }
        // 2.5 seconds off 300 leave 297.5, shown as 4:57. After the pause another 1.2 leave 296.3,
        // shown as 4:56.
        Host().Send("advance 2.5");
        ExpectGuestsToShowTheHostsTime("4:57");

        Host().Press("questionsTime/OnPause");
        Host().Sync();
        for (PhoneProcess& guest : Guests()) {
            guest.Await("questionsTime/OnContinue");
            // Half a second passes on the guests alone; the host's countdown is paused and must
            // not be affected.
            guest.Send("advance 0.5");
            guest.Sync();
        }
        Host().Press("questionsTime/OnContinue");
        Host().Send("advance 1.2");
        ExpectGuestsToShowTheHostsTime("4:56");

        Host().Press("questionsTime/" + resultButton);
        for (PhoneProcess& phone : phones) {
            phone.Await("win");
            EXPECT_TRUE(phone.Look().contains("win/" + resultLayer));
        }
    }

    static void StartOver(PhoneProcess& phone)
    {
        phone.Press("win/OnNewGame");
        phone.Await("home");
        // The question about a review does not come up each time, so it is dismissed only when it
        // is there.
        if (phone.Look().contains("review/OnNotNow"))
            phone.Press("review/OnNotNow");
    }

    // Members go in reverse order, so the phones are killed before the server they are connected
    // to.
    ServerProcess server;
    // A list never moves its elements, so references and pointers to phones stay good while others
    // are added or removed.
    std::list<PhoneProcess> phones;
};

class GroupSizeTest : public PhonesTogetherTest, public testing::WithParamInterface<int> { };

} // namespace

TEST_P(GroupSizeTest, PlaysTwoRoundsByTaps)
{
    const int players = GetParam();
    const int spies = players / 3;
    // The settings start from 3 players and 1 spy. For 10 players there are 10 / 3 = 3 spies, so
    // the host presses OnAddPlayer 7 times and OnAddSpy twice. The guests leave their settings
    // alone and must take the host's.
    GoOnline(NewPhone(), QStringList(players - 3, "OnAddPlayer") + QStringList(spies - 1, "OnAddSpy"));
    while (std::ssize(phones) < players)
        GoOnline(NewPhone());

    FillRoom();
    const std::set<QString> first = Deal(spies);
    EXPECT_THAT(first, SizeIs(1));
    PlayQuestionTime("OnLocalWin", "playerLayer");

    for (PhoneProcess& phone : phones) {
        StartOver(phone);
        GoOnline(phone);
    }
    FillRoom();
    const std::set<QString> second = Deal(spies);
    EXPECT_THAT(second, SizeIs(1));
    // The same phones play again, and the secret location must not come up twice in a row.
    EXPECT_NE(second, first);
    PlayQuestionTime("OnSpyWin", "spyLayer");
}

INSTANTIATE_TEST_SUITE_P(Online, GroupSizeTest, testing::Values(3, 10), testing::PrintToStringParamName());

TEST_F(PhonesTogetherTest, PhonesInThreeLanguagesPlayOnAfterAGuestIsKilledInTheLobby)
{
    for (const char* locale : {"de", "fa-IR", "en"})
        GoOnline(NewPhone(locale));
    FillRoom();
    Host().Await("multiplayerLobby/OnNext");
    const QString pin = Host().Look()["multiplayerLobby/roomPinCode"];

    // Destroying the phone kills its process, so it cannot say that it leaves.
    phones.pop_back();
    Host().Until([&] { return Seating(Host()).contains("not connected"); });
    // Sent as a bare tap because Press would first wait for the button. The tap has to fail, and
    // the error comes out at the Sync.
    Host().Send("tap multiplayerLobby/OnNext");
    EXPECT_THROW(Host().Sync(), std::runtime_error);

    GoOnline(NewPhone("en"));
    Join(phones.back(), pin);
    phones.back().Sync();
    // Three phones with one spy leave two locals. No two phones share a language, so one location
    // gives two names.
    EXPECT_THAT(Deal(1), SizeIs(2)) << "each local reads the location in their own language";
    PlayQuestionTime("OnSpyWin", "spyLayer");
}

TEST_F(PhonesTogetherTest, EveryPhoneEndsUpWithTheHostsSeatingWhateverTheOrderOfJoinsAndLeaves)
{
    // Two more than three makes room for five, the host and four guests, so nobody is turned away
    // for lack of a seat.
    GoOnline(NewPhone(), QStringList(2, "OnAddPlayer"));
    while (phones.size() < 5)
        GoOnline(NewPhone());
    const QString pin = CreateRoom();

    std::set<PhoneProcess*> inRoom;
    // The seed fixes who moves in a step, so a failing step can be repeated from the number in the
    // trace.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        // Those who move in one step do so at the same time.
        QRandomGenerator random(seed);
        for (PhoneProcess& guest : Guests()) {
            if (random.bounded(2) == 0)
                continue;
            // The insert succeeds only for a guest that was outside, which then joins; one already
            // inside leaves.
            if (inRoom.insert(&guest).second) {
                Join(guest, pin);
            } else {
                inRoom.erase(&guest);
                guest.Press("multiplayerLobby/OnBack");
                // Going back alone keeps the phone in the room. It is the next request, here for a
                // pin that has no room, that makes it leave.
                Join(guest, "NOWHERE", "JoinMatchFailed");
                guest.Press("JoinMatchFailed/Dismiss");
            }
        }

        SCOPED_TRACE(seed);
        for (PhoneProcess& guest : Guests())
            guest.Sync();
        // Until tests its condition before it looks, and the log of the step before could already
        // meet it, for example when one guest has left and another has joined.
        Host().Look();
        // With four guests and three of them inside, one seat has to be empty.
        Host().Until(
            [&] { return Seating(Host()).count("not connected") == std::ssize(Guests()) - std::ssize(inRoom); });
        for (PhoneProcess* guest : inRoom)
            guest->Until([&] { return Seating(*guest) == Seating(Host()); });
    }
}
