/*
 * Plays one phone as a guest in a round whose host and other guest are spoken for by the test. The
 * fixture puts the phone in the lobby; from there the host's messages with code 11 carry the
 * set-up of a round, and those with code 12 its running state. A state counts only after a set-up
 * that the phone has accepted. The tests compare the screens and the shared game object with what
 * was sent, and also send messages that the phone has to ignore.
 */
#include "game/round/MainController.h"
#include "multiplayer/OnlineGameTest.h"

namespace {

// The phone sits in the lobby in the third seat.
class GuestRoundTest : public OnlineGameTest {
protected:
    GuestRoundTest()
    {
        Join("K7M2QX");
        phone->Await("multiplayerLobby");
        // The place in this list is the seat: the phone comes third, which fits order 3 in
        // SetUpWith.
        Tell(host, 1, {Seat(host, true), Seat(other), OwnSeat()});
    }

    static PackLocation* Location(int index) { return Game().Locations().at(index); }

    // A merge patch replaces a value by key, arrays as a whole, and a null removes the key. So
    // {"players": null} gives a body without players, not one with a null in it.
    static Json Patched(Json body, const char* changes)
    {
        body.merge_patch(ParseJson(changes));
        return body;
    }

    static Json SetUpWith(const char* changes = "{}")
    {
        Json body = ParseJson(R"({"needToShowAvailableLocations": false, "initialPlayerOrder": 2, "players": [
            {"name": "Spieler", "order": 1, "isSpy": false}, {"name": "Spieler", "order": 2, "isSpy": true},
            {"name": "Spieler", "order": 3, "isSpy": false}]})");
        // The ids are out of order and 987654 belongs to no location of the phone's. The first
        // test expects them to come out as 7, 19, 40, with the unknown one dropped.
        body["availableLocations"] = {Location(40)->ID(), 987654, Location(7)->ID(), Location(19)->ID()};
        body["currentLocation"] = Location(19)->ID();
        return Patched(body, changes);
    }

    static Json StateWith(const char* changes = "{}")
    {
        // 120 of 300 seconds are gone, so 180 remain, which agrees with the text 3:00.
        return Patched(
            ParseJson(R"({"totalTime":300,"currentTime":120,"timeText":"3:00","paused":false,"winStatus":0})"),
            changes);
    }

    void ReadCard()
    {
        Press("role/OnNext");
        Press("location/OnNext");
        phone->Await("questionsTime");
    }

    // Members are initialised before the constructor's body, so both of these are in the room
    // before the phone asks to join it.
    WireClient& host = NewMemberOf("K7M2QX");
    WireClient& other = NewMemberOf("K7M2QX");
};

} // namespace

TEST_F(GuestRoundTest, RebuildsTheHostsRoundAndFollowsItsCountdown)
{
    Tell(host, 11, SetUpWith(R"({"needToShowAvailableLocations": true})"));
    ExpectScreens({"availableLocations"});
    EXPECT_THAT(Game().availableLocations, ElementsAre(Location(7), Location(19), Location(40)));
    EXPECT_EQ(Game().currentLocation, Location(19));

    Press("availableLocations/Skip");
    // The state arrives while the card is still unread and must not pull the phone past its role.
    Tell(host, 12, StateWith());
    ExpectScreens({"role"});
    EXPECT_EQ(phone->Text("role/playerNumberLabel"), "3");
    EXPECT_TRUE(phone->Shows("role/seat.title.online"));
    ReadCard();
    EXPECT_EQ(phone->Text("questionsTime/playerLabel"), "Player 2");

    phone->Look();
    // A guest cannot start the countdown: the tap makes no sound and the waiting text stays until
    // the host's next state.
    Press("questionsTime/OnTap");
    EXPECT_THAT(phone->recorded.sounds, IsEmpty());
    EXPECT_TRUE(phone->Shows("questionsTime/questions.waiting"));

    Tell(host, 12, StateWith());
    Press("questionsTime/OnPause");
    // Three seconds pass on the phone, yet the label is expected to show the 2:59 of the message
    // and not a time that the phone has counted itself.
    Advance(3);
    Tell(host, 12, StateWith(R"({"timeText": "2:59"})"));
    phone->Await("questionsTime/OnPause");
    EXPECT_EQ(phone->Text("questionsTime/timerLabel"), "2:59");

    Press("questionsTime/OnSpyWin");
    Tell(host, 12, StateWith(R"({"winStatus": 2})"));
    ExpectScreens({"win"});
    EXPECT_TRUE(Game().isSpyWin);
    // The guest's own taps must not have sent a state. The op code travels as text, hence the
    // quotes, and a message without one reads as null, which also passes.
    host.Flush();
    for (Json& heard : host.inbox)
        EXPECT_NE(heard["match_data"]["op_code"], "12");
}

TEST_F(GuestRoundTest, APauseIsNeitherLostInATransitionNorCarriedIntoTheNextRound)
{
    const Json paused = StateWith(R"({"paused": true})");
    Tell(host, 11, SetUpWith());
    ReadCard();
    // The second pause comes 0.1 or 0.45 seconds after the continue, while the screen may still be
    // changing back. It must show once things have settled.
    for (const double intoTheContinue : {0.1, 0.45}) {
        Tell(host, 12, paused);
        Advance(1);
        Tell(host, 12, StateWith());
        Advance(intoTheContinue);
        Tell(host, 12, paused);
        Advance(2);
        EXPECT_TRUE(phone->Shows("questionsTime/OnContinue")) << intoTheContinue;
    }

    // The round ends while the phone shows a pause. The first pause of the next round must still
    // show, so nothing remembered from this one may swallow it.
    Tell(host, 12, StateWith(R"({"winStatus": 1})"));
    StartOver();
    GoOnline();
    Join("K7M2QX");
    phone->Await("multiplayerLobby");
    Tell(host, 1, {Seat(host, true), Seat(other), OwnSeat()});
    Tell(host, 11, SetUpWith());
    ReadCard();
    Tell(host, 12, paused);
    Advance(1);
    EXPECT_TRUE(phone->Shows("questionsTime/OnContinue"));
}

TEST_F(GuestRoundTest, IgnoresForgedAndImpossibleMessages)
{
    // The list already came from the host, so another member that names itself host gains nothing
    // by it, and its set-up is ignored too.
    Tell(other, 1, {Seat(other, true), Seat(host)});
    Tell(other, 11, SetUpWith());
    Tell(host, 12, StateWith(R"({"winStatus": 1})"));
    // Tell sends a string body as it stands, so these arrive as raw text: empty, of the wrong
    // kind, without content, or cut off in the middle.
    for (const char* garbage : {"", "null", "[]", "{}", "{\"players\":"})
        Tell(host, 11, garbage);
    // In turn: no players, players that are not objects, two players instead of three, nobody
    // marked as spy, order 2 given twice, a first player 4 among three, a number too large for an
    // integer, an id given as text, and no locations at all.
    for (const char* changes :
         {R"({"players": null})", R"({"players": [7, 8, 9]})",
          R"({"players": [{"order": 1, "isSpy": true}, {"order": 2}]})",
          R"({"players": [{"order": 1}, {"order": 2}, {"order": 3}]})",
          R"({"players": [{"order": 1, "isSpy": true}, {"order": 2}, {"order": 2}]})", R"({"initialPlayerOrder": 4})",
          R"({"initialPlayerOrder": 1e30})", R"({"currentLocation": "7"})", R"({"availableLocations": []})"})
        Tell(host, 11, SetUpWith(changes));
    Json crowd = SetUpWith();
    // Orders 4 to 11 add eight players to the three. The eleven orders have no gap and no
    // duplicate, so the numbering gives no reason to refuse them.
    for (int order = 4; order <= 11; ++order)
        crowd["players"].push_back({{"order", order}});
    Tell(host, 11, crowd);
    ExpectScreens({"multiplayerLobby"});

    Tell(host, 11, SetUpWith());
    ReadCard();
    Tell(other, 12, StateWith(R"({"winStatus": 1})"));
    for (const char* garbage : {"", "7", "{}"})
        Tell(host, 12, garbage);
    // These lie outside the ranges or have the wrong type; a current time of 9000, for example, is
    // past the total of 300. Had one been taken, the waiting text checked below would have gone.
    for (const char* changes : {R"({"totalTime": 0})", R"({"totalTime": 1801})", R"({"currentTime": -1})",
                                R"({"currentTime": 9000})", R"({"winStatus": 3})", R"({"paused": "yes"})"})
        Tell(host, 12, StateWith(changes));
    ExpectScreens({"questionsTime"});
    EXPECT_TRUE(phone->Shows("questionsTime/questions.waiting"));
}

TEST_F(GuestRoundTest, RefusesASecretLocationThatItDoesNotHave)
{
    const PackLocation* own = Game().currentLocation;
    // An unknown id among the available locations is only dropped, but as the secret location it
    // makes the phone refuse the whole set-up and keep its own location.
    Tell(host, 11, SetUpWith(R"({"currentLocation": 987654})"));
    Tell(host, 12, StateWith(R"({"winStatus": 1})"));

    ExpectScreens({"multiplayerLobby"});
    EXPECT_THAT(phone->Text("multiplayerLobby/statusLabel"), HasText("Update the game"));
    EXPECT_EQ(Game().currentLocation, own);

    Press("multiplayerLobby/OnBack");
    // The phone has only backed out of the lobby and still hears the host, so the refusal appears
    // over the choice of a room instead.
    Tell(host, 11, SetUpWith(R"({"currentLocation": 987654})"));
    ExpectScreens({createOrJoin, "setUpRefused"});
}

TEST_F(GuestRoundTest, WhicheverScreenIsShowingGivesWay)
{
    // Going back does not leave the room, so the host's set-up still takes the phone along.
    Press("multiplayerLobby/OnBack");
    Tell(host, 11, SetUpWith());
    ExpectScreens({"role"});

    ReadCard();
    // A new set-up in the middle of a round replaces that round.
    Tell(host, 11, SetUpWith(R"({"needToShowAvailableLocations": true})"));
    ExpectScreens({"availableLocations"});

    Tell(host, 12, StateWith(R"({"winStatus": 2})"));
    Advance(15);
    ExpectScreens({"win"});
    EXPECT_FALSE(Game().isSpyWin);
}

TEST_F(GuestRoundTest, APhoneThatHasLeftTheRoundIsNoLongerDriven)
{
    // Sends a set-up and a result that would move a phone still following the host, and expects
    // the screen to stay.
    const auto expectToStayOn = [&](const QString& screen) {
        phone->Await(screen);
        Tell(host, 11, SetUpWith(R"({"initialPlayerOrder": 1})"));
        Tell(host, 12, StateWith(R"({"winStatus": 2})"));
        ExpectScreens({screen});
    };
    Tell(host, 11, SetUpWith());
    Tell(host, 12, StateWith(R"({"winStatus": 1})"));
    expectToStayOn("win");
    StartOver();
    expectToStayOn("home");

    GoOnline();
    expectToStayOn(createOrJoin);

    // Walks back through the screens of GoOnline in reverse, so that the next round is played
    // without the room.
    for (const char* screen :
         {"multiplayerCreateOrJoinLobby", "multiplayerRules", "selectLocations", "settings", "mode"})
        Press(screen + QString("/OnBack"));
    GoToQuestionTime();
    expectToStayOn("questionsTime");
}
