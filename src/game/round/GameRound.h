// A round: who plays and spies, where, and who asks first. It is drawn from the saved settings and the checked
// locations, and is kept when it ends so that the next one can differ from it.
#pragma once

#include "game/round/GameCatalog.h"
#include "game/round/GameSettings.h"
#include "game/round/Player.h"

class GameRound : public GameSettings, public GameCatalog {
public:
    // Moves on to the next seat; none after the last.
    std::optional<Player> NextPlayer();
    std::vector<Player> GetSpies() const;
    Player GetRandomPlayer() const;
    void FinishGame() { isGameStarted = false; }
    // Draws the candidates and the secret location. At least one location must be checked.
    void SetupLocations();

    // In seat order.
    std::vector<Player> players;
    std::optional<Player> currentPlayer;
    Player initialPlayer;
    std::vector<PackLocation*> availableLocations;
    PackLocation* currentLocation = nullptr;
    bool NeedToShowAvailableLocations = false;
    bool isSpyWin = false;
    bool isGameStarted = false;

protected:
    // False, with nothing changed, when no location is checked.
    bool GenerateRound();

private:
    void GeneratePlayers();
    std::vector<PackLocation*> SelectedLocations();
    std::vector<PackLocation*> RandomLocations();
    PackLocation* RandomLocation() const;
    void UpdateNeedToShowAvailableLocations();
};
