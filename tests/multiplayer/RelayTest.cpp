/*
 * Tests the relay without any screens, with scripted members of a local server on the other side.
 * Code 1 carries the list of slots, and a chat code serves as a marker: once the listener has
 * heard it, the earlier messages of that sender have been dealt with. So the tests send something,
 * catch up, and only then look at the slots. The phone appears as the host who writes the list and
 * as a guest who follows it.
 */
#include "multiplayer/ServerTest.h"

using OperationCode = RelayMultiplayerManager::OperationCode;

namespace {

constexpr int Chat = 20;

class Listener : public QObject {
public:
    void OnMessage(const MultiplayerMessage& message) { heard.push_back(message); }

    std::vector<MultiplayerMessage> heard;
};

class RelayTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        ASSERT_EQ(LogIn(), "LoginSuccess");
        // CatchUp counts what this listener hears, so it works only after this subscription.
        relay->Subscribe(OperationCode{Chat}, &listener, &Listener::OnMessage);
    }

    // Returns once the phone has dealt with everything that this member has sent or heard.
    void CatchUp(WireClient& member)
    {
        // Taken before sending, so that chat heard earlier cannot end the wait.
        const size_t before = listener.heard.size();
        member.Say(Chat, "caught up");
        ASSERT_TRUE(ServeUntil([&] { return listener.heard.size() > before; }));
    }

    void SendList(WireClient& sender, const std::vector<PlayerData>& list)
    {
        sender.Say(1, ToText(list).toUtf8());
        CatchUp(sender);
    }

    PlayerData OwnSeat(bool host = false) const { return {PlayerPresence::From(*relay->Self()), host}; }
    static void Leave(WireClient& member) { member.Ask({{"match_leave", {{"match_id", member.matchId}}}}); }

    Listener listener;
    const PlayerData empty;
};

} // namespace

TEST_F(RelayTest, TheHostSeatsJoinersInTheFirstFreeSlotAndTellsThem)
{
    ASSERT_EQ(Create(3), "MatchCreated");
    WireClient& first = NewMemberOf(relay->MatchId());
    WireClient& second = NewMemberOf(relay->MatchId());
    // The fourth in a room of three finds no free slot and gets none.
    WireClient& surplus = NewMemberOf(relay->MatchId());
    CatchUp(surplus);
    EXPECT_THAT(*relay->playerDatas, ElementsAre(OwnSeat(true), Seat(first), Seat(second)));

    // Slots 1 and 2 become free. The newcomer takes slot 1, and the surplus member, who stayed, is
    // not moved up into the other.
    Leave(first);
    Leave(second);
    WireClient& late = NewMemberOf(relay->MatchId());
    // The phone is the host here, so a list sent by a guest changes nothing.
    SendList(late, {Seat(late, true), Seat(surplus), OwnSeat()});
    EXPECT_THAT(*relay->playerDatas, ElementsAre(OwnSeat(true), Seat(late), empty));

    QByteArray told;
    // Lists from earlier changes may come first, so messages are taken until one names the
    // newcomer's session.
    while (!told.contains(Seat(late).Presence->SessionId.toUtf8()))
        told = late.Take("match_data")["match_data"].get<nakama::MatchState>().State;
    // The text is put together by hand, so the order of the keys and the nulls are checked too,
    // which a comparison of parsed values would miss.
    const auto presence = [](const PlayerData& slot) {
        return QString(R"({"sessionId":"%1","persistence":false,"status":null,"username":"%2","userId":"%3"})")
            .arg(slot.Presence->SessionId, slot.Presence->Username, slot.Presence->UserId);
    };
    EXPECT_EQ(QString(told),
              QString(R"([{"presence":%1,"host":true,"data":null},{"presence":%2,"host":false,"data":null},)"
                      R"({"presence":null,"host":false,"data":null}])")
                  .arg(presence(OwnSeat()), presence(Seat(late))));
}

TEST_F(RelayTest, AGuestTakesTheHostsListPositionForPositionAndNobodyElses)
{
    WireClient& host = NewMemberOf("K7M2QX");
    WireClient& other = NewMemberOf("K7M2QX");
    // The pin counts in either case, and what follows its six characters is dropped.
    ASSERT_EQ(Join("k7m2qx and more"), "MatchJoined");
    EXPECT_EQ(relay->playerDatas, std::nullopt);
    EXPECT_EQ(relay->SelfPlayerDataIndex(), -1);

    // The gap at position 2 has to stay. If the list were closed up, the other member would move
    // from 3 to 2 and no longer match the host's view.
    const std::vector<PlayerData> withGaps{Seat(host, true), OwnSeat(), empty, Seat(other)};
    SendList(other, {Seat(host, true), empty, empty, Seat(other)});
    SendList(host, withGaps);
    EXPECT_EQ(relay->playerDatas, withGaps);
    EXPECT_EQ(relay->SelfPlayerDataIndex(), 1);

    SendList(other, {Seat(other, true), Seat(host), OwnSeat()});
    // None of these is a list of slots; the last also holds a byte that is not valid UTF-8. The
    // list taken before has to survive them.
    for (const char* garbage : {"", "null", "{}", "[]", "[1]", R"([{"presence":7}])", "[\xff"})
        host.Say(1, garbage);
    // The last chat heard is still the other member's marker, because the host has so far sent
    // only code 1.
    EXPECT_FALSE(relay->IsFromHost(listener.heard.back()));
    CatchUp(host);
    EXPECT_TRUE(relay->IsFromHost(listener.heard.back()));
    EXPECT_EQ(relay->playerDatas, withGaps);

    Leave(host);
    // With the host gone, a guest that names itself host is still not followed. The first slot is
    // empty but keeps its host mark.
    SendList(other, {Seat(other, true), OwnSeat()});
    EXPECT_FALSE(relay->IsFromHost(listener.heard.back()));
    EXPECT_TRUE(relay->playerDatas->front().IsEmpty() && relay->playerDatas->front().Host);
}

TEST_F(RelayTest, NoSlotListMakesAPhoneSendMoreThanAFrame)
{
    WireClient& host = NewMemberOf("K7M2QX");
    ASSERT_EQ(Join("K7M2QX"), "MatchJoined");
    const auto padded = [&](int bytes) {
        PlayerData slot = Seat(host, true);
        slot.SetData(std::string(bytes, 'x'));
        return slot;
    };

    // Eleven slots are too many, and below, one slot with 2500 bytes of data is too long. Neither
    // list is taken.
    SendList(host, std::vector<PlayerData>(11));
    SendList(host, {padded(2500), empty, empty});
    EXPECT_EQ(relay->playerDatas, std::nullopt);

    // The data fills each slot's text up to 280 characters. Ten of them with nine commas and two
    // brackets make 2811, and this list is still taken.
    const std::vector<PlayerData> largest(10, padded(280 - ToText(padded(0)).size()));
    SendList(host, largest);
    WireClient& late = NewMemberOf("K7M2QX");
    // The scripted host says nothing more, yet the late member hears the list, the same to the
    // byte.
    EXPECT_EQ(late.Take("match_data")["match_data"].get<nakama::MatchState>().State, ToText(largest).toUtf8());
}

TEST_F(RelayTest, AJoinFailsForAPinThatLeadsNowhere)
{
    // With this room open, K7M2Q is the start of a real pin and must still fail. The last pin
    // holds a quote and a backslash, which would break a request that did not escape them.
    NewMemberOf("K7M2QX");
    for (const char* pin : {"", "K7M2Q", "ZZZZZZ", "K7\"\\QX"}) {
        Join(pin);
        EXPECT_THAT(events, ElementsAre("MatchJoinInitiated", "MatchJoinFailed")) << pin;
    }
    EXPECT_EQ(Join("K7M2QX"), "MatchJoined");
}

TEST_F(RelayTest, ANewRequestLeavesTheEarlierRoomAndASecondTapMakesNoSecondRoom)
{
    WireClient& host = NewMemberOf("K7M2QX");
    ASSERT_EQ(Join("K7M2QX"), "MatchJoined");
    SendList(host, {Seat(host, true), OwnSeat()});

    // Sent just before the phone asks for a new room. The count of two below, one marker from each
    // room, shows that it was never heard.
    host.Say(Chat, "meant for the earlier room");
    relay->PlayerCount = 3;
    // Three requests without a pause: only the first is carried out, and the others raise no
    // events.
    Outcome([&] {
        relay->CreateMatch();
        relay->CreateMatch();
        relay->JoinMatch("K7M2QX");
    });
    EXPECT_THAT(events, ElementsAre("MatchCreateInitiated", "MatchCreated"));
    // The pin now yields a room with only this member in it, so the phone has really left.
    EXPECT_EQ(host.Create("K7M2QX")["presences"], Json::array({host.self}));

    WireClient& guest = NewMemberOf(relay->MatchId());
    CatchUp(guest);
    EXPECT_THAT(listener.heard, SizeIs(2));
    EXPECT_THAT(*relay->playerDatas, ElementsAre(OwnSeat(true), Seat(guest), empty));

    ASSERT_EQ(Join("K7M2QX"), "MatchJoined");
    // The slots of the room it hosted must not linger while it waits for the new host's list.
    EXPECT_EQ(relay->playerDatas, std::nullopt);
}

TEST_F(RelayTest, EventsThatOvertakeTheJoinsReplyAreNotLost)
{
    WireClient& host = NewMemberOf("K7M2QX");
    const auto deliver = [&](const QString& matchId, const std::vector<PlayerData>& list) {
        // Goes straight to the socket's signal, so the message is there while the join is still
        // waiting for its reply.
        emit session->Socket()->receivedMatchState(
            {matchId, 1, ToText(list).toUtf8(), host.self.get<nakama::Presence>()});
    };
    const std::vector<PlayerData> list{Seat(host, true)};

    // The local server always replies first, so these are put on the socket by hand.
    EXPECT_EQ(Outcome([&] {
                  relay->JoinMatch("K7M2QX");
                  deliver(host.matchId, list);
                  // Comes last, so if the match were not checked, this list would replace the
                  // right one.
                  deliver("another match.", {Seat(host, true), empty});
              }),
              "MatchJoined");

    EXPECT_EQ(relay->playerDatas, list);
}

TEST_F(RelayTest, MessagesReachTheirSubscribersUntilTheyUnsubscribe)
{
    WireClient& host = NewMemberOf("K7M2QX");
    ASSERT_EQ(Join("K7M2QX"), "MatchJoined");
    Listener other;
    relay->Subscribe(OperationCode{Chat + 1}, &other, &Listener::OnMessage);

    host.Say(Chat + 1, R"({"word":"سلام"})");
    CatchUp(host);
    relay->Unsubscribe(OperationCode{Chat + 1}, &other, &Listener::OnMessage);
    host.Say(Chat + 1, "{}");
    // Waits for the marker once more, so the message sent after unsubscribing has had its chance
    // to be heard before the count.
    CatchUp(host);

    ASSERT_THAT(other.heard, SizeIs(1));
    EXPECT_EQ(JSONExtensions::Deserialize(other.heard[0].json).value().at("word"), "سلام");
    // Asking for a type that the body does not fit gives nothing instead of raising.
    EXPECT_EQ(other.heard[0].GetData<std::vector<int>>(), std::nullopt);
}
