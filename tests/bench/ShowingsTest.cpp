/*
 * Checks how the texts that a host showed are paired with those of its guests, to give for each
 * text the milliseconds until the last guest drew it. The tests cover plain delays, a text
 * replaced within a frame, and records that must end in an error.
 */
#include "Showings.h"
#include "support/Matchers.h"

using testing::HasSubstr;

namespace {

// The host starts its countdown at 1000 ms and changes it once a second.
const Showings Host{{"5:00", 1000}, {"4:59", 2000}, {"4:58", 3000}};

// What the pairing throws, or nothing when it pairs.
std::string PairingError(const Showings& host, const std::vector<Showings>& guests)
{
    // A pairing that succeeds gives an empty string, which contains none of the expected messages.
    try {
        DelaysToTheLastGuest(host, guests);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace

TEST(RoomShowings, TheLastGuestToDrawATextGivesItsDelay)
{
    const Showings first{{"5:00", 1004}, {"4:59", 2030}, {"4:58", 3002}};
    const Showings second{{"5:00", 1020}, {"4:59", 2001}, {"4:58", 3010}};
    // The larger delay counts for each text: 4 and 20 give 20, 30 and 1 give 30, 2 and 10 give 10.
    EXPECT_THAT(DelaysToTheLastGuest(Host, {first, second}), ElementsAre(20, 30, 10));
    // The host's record goes through its text form and back, and must pair as before.
    EXPECT_THAT(DelaysToTheLastGuest(FromLine(ToLine(Host)), {second}), ElementsAre(20, 1, 10));
}

TEST(RoomShowings, ATextThatTheHostReplacedWithinAFrameIsShownWithTheOneThatReplacedIt)
{
    const Showings host{{"5:00", 1000}, {"4:59", 1002}, {"4:58", 2002}};
    const Showings both{{"5:00", 1004}, {"4:59", 1020}, {"4:58", 2010}};
    const Showings second{{"4:59", 1012}, {"4:58", 2003}};
    // The second guest never drew "5:00", so its "4:59" at 1012 stands for it: 12 ms after 1000,
    // more than the other guest's 4.
    EXPECT_THAT(DelaysToTheLastGuest(host, {both, second}), ElementsAre(12, 18, 8));
    // Here the guest drew neither "5:00" nor the "4:59" that replaced it, so nothing can stand in.
    EXPECT_THAT(PairingError(host, {{{"4:58", 2003}}}), HasSubstr("guest 1 never showed \"5:00\""));
}

TEST(RoomShowings, WhatCannotBePairedFailsRatherThanCountingAsNoDelay)
{
    const Showings onTime{{"5:00", 1004}, {"4:59", 2003}, {"4:58", 3003}};
    const struct {
        Showings host;
        Showings guest;
        const char* error;
    } cases[]{
        // The host's start is missing, as when only the changes of its label were noted.
        {{{"4:59", 2000}, {"4:58", 3000}}, onTime, "showed \"5:00\", which the host never did"},
        {Host, {{"5:00", 1004}, {"4:58", 3003}}, "guest 2 never showed \"4:59\""},
        {Host, {{"5:00", 1004}, {"4:59", 1990}, {"4:58", 3003}}, "guest 2 showed \"4:59\" before the host did"},
        {Host, {{"5:00", 1004}, {"4:59", 2003}, {"4:59", 2010}, {"4:58", 3003}}, "guest 2 showed \"4:59\" twice"},
        {{{"5:00", 1000}, {"5:00", 2000}}, onTime, "the host showed \"5:00\" twice"},
        {{}, onTime, "nothing to pair"},
    };
    // A punctual guest goes first, so the one under test is "guest 2" in the messages.
    for (const auto& [host, guest, error] : cases)
        EXPECT_THAT(PairingError(host, {onTime, guest}), HasSubstr(error));
}
