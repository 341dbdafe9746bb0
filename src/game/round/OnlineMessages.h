// The two messages of an online round. Both go from the host to the guests.
#pragma once

#include "game/round/Player.h"
#include "multiplayer/relay/MultiplayerMessage.h"

// The round's set-up, sent when the host starts it from the lobby.
struct MultiplayerInitialState {
    static constexpr RelayOperationCode Code{11};

    // Whether a host could have generated it.
    bool IsPossible() const;

    std::vector<Player> Players;
    std::vector<int> AvailableLocations;
    int CurrentLocation = 0;
    bool NeedToShowAvailableLocations = false;
    int initialPlayerOrder = 0;
};

// The countdown and the result, sent on every change during question time.
struct MultiplayerGameState {
    static constexpr RelayOperationCode Code{12};
    enum Result { Running = 0, SpiesWon = 1, LocalsWon = 2 };

    // Whether a host's countdown could have been in this state.
    bool IsPossible() const;

    double TotalTime = 0;
    double CurrentTime = 0;
    std::optional<QString> TimeText;
    bool Paused = false;
    int WinStatus = Running;
};

void to_json(Json& json, const Player& player);
void from_json(const Json& json, Player& player);
void to_json(Json& json, const MultiplayerInitialState& state);
void from_json(const Json& json, MultiplayerInitialState& state);
void to_json(Json& json, const MultiplayerGameState& state);
void from_json(const Json& json, MultiplayerGameState& state);
