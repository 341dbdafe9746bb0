// A round shared by a room: the host sends its own, and each guest puts that in the place of the one it generated.
#pragma once

#include "game/round/GameRound.h"
#include "game/round/OnlineMessages.h"

class OnlineRound : public GameRound {
public:
    // Raised on the bus by a guest whose content lacks the round's secret location.
    static constexpr auto SetUpRefusedEvent = "MultiplayerSetUpRefused";

    bool isMultiplayerHost() const;
    // Whether this phone plays online and the message comes from its room's host.
    bool IsOrderFromHost(const MultiplayerMessage& message) const;

    void SendMPInitialState();
    void OnReceiveMPInitialState(const MultiplayerMessage& message);
    void UpdateMPGameState(bool send, double totalTime, double currentTime, const std::optional<QString>& timeText,
                           bool paused, int winStatus);
    void SendMPGameState();

    bool isMultiplayer = false;
    // From a round's result until the next room is entered. The phone is still in the old one, but takes no set-up.
    bool isDoneWithRoom = false;
    // The last set-up sent or taken.
    MultiplayerInitialState MPInitialState;
    MultiplayerGameState MPGameState;

private:
    // False, with nothing changed, when the secret location is unknown here.
    bool TakeSetUp(const MultiplayerInitialState& state, int seatIndex);
};
