/*
 * Drives the whole app by pressing named items and waiting for the next screen. Each GoTo method
 * runs the shorter one before it and goes on from there, so all of them must start at the home
 * screen.
 */
#include "support/GameTest.h"

#include "game/round/MainController.h"

// The options are built from data and assets, so those two members must stay declared before
// options.
GameTest::GameTest()
    : options(TestOptions(data, assets))
{
}

GameTest::~GameTest()
{
    Quit();
}

void GameTest::Launch(const QString& firstScreen)
{
    Quit();
    phone.emplace(options);
    phone->Await(firstScreen);
}

void GameTest::Quit()
{
    if (!phone)
        return;
    // The records belong to the phone, so they are checked before it is destroyed.
    EXPECT_THAT(phone->recorded.qtWarnings, IsEmpty());
    EXPECT_THAT(phone->recorded.errors, IsEmpty());
    phone.reset();
}

void GameTest::Press(const QString& name, int times)
{
    for (int i = 0; i < times; ++i)
        phone->Press(name);
}

void GameTest::GoToSettings()
{
    Press("home/OnPlay");
    Press("mode/OnSinglePlayer");
    phone->Await("settings");
}

void GameTest::GoToLocations()
{
    GoToSettings();
    Press("settings/OnNext");
    phone->Await("selectLocations");
}

void GameTest::GoToQuestionTime()
{
    GoToLocations();
    Press("selectLocations/OnNext");
    DealCards();
}

std::vector<GameTest::Card> GameTest::DealCards()
{
    const auto textIfShown = [this](const QString& name) { return phone->Shows(name) ? phone->Text(name) : QString(); };

    std::vector<Card> cards;
    // One card per player. Each is read before OnNext moves on, and texts that are not shown
    // become empty strings.
    while (cards.size() < Game().players.size()) {
        phone->Await("role");
        EXPECT_EQ(phone->Text("role/playerNumberLabel"), QString::number(cards.size() + 1));
        Press("role/OnNext");
        phone->Await("location");
        cards.push_back({phone->Text("location/playerLabel"), phone->Shows("location/spyLayer"),
                         textIfShown("location/locationName"), textIfShown("location/roleName")});
        Press("location/OnNext");
    }
    phone->Await("questionsTime");
    return cards;
}

void GameTest::StartOver()
{
    Press("win/OnNewGame");
    phone->Await("home");
    if (phone->Shows("review"))
        Press("review/OnNotNow");
    phone->Await("home/OnPlay");
}
