// The fixture for whole-game tests: a phone with the real scene, played by real taps. A test fails if the scene logs
// a QML warning or an error that the test has not taken out of `phone->recorded`.
#pragma once

#include "driver/Phone.h"
#include "support/SceneTest.h"

class GameTest : public testing::Test {
protected:
    // What one player saw.
    struct Card {
        QString owner;
        bool isSpy;
        QString location;
        // Empty with roles off.
        QString role;
    };

    GameTest();
    ~GameTest() override;

    // Starts the app, in place of one that is running, and waits for its first screen.
    void Launch(const QString& firstScreen = "home");
    void Quit();

    void Press(const QString& name, int times = 1);
    // These play on from the home screen, on one phone.
    void GoToSettings();
    void GoToLocations();
    void GoToQuestionTime();
    // From the first seat screen to question time.
    std::vector<Card> DealCards();
    // From the win screen to the home screen, past the question about a rating.
    void StartOver();

    QTemporaryDir data;
    AssetOverrides assets;
    EngineOptions options;
    std::optional<Phone> phone;
};
