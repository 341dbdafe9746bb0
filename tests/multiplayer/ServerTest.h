// The fixture for the session and the relay: the real managers, and the local server in the same process.
#pragma once

#include "engine/events/EventBus.h"
#include "multiplayer/NakamaManager.h"
#include "multiplayer/WithLocalServer.h"
#include "multiplayer/relay/RelayMultiplayerManager.h"
#include "support/SceneTest.h"

class ServerTest : public SceneTest, protected WithLocalServer, private IGameEventListener {
protected:
    ServerTest() { Aim({{"port", localServer->Port()}}); }

    void Aim(const Json& settings) { assets.Patch("NakamaSettings.json", settings); }

    void SetUp() override
    {
        Load(R"(NakamaManager { connectionSettings: "NakamaSettings" } RelayMultiplayerManager { })");
        HttpClient::Instance()->Open();
        session = NakamaManager::Instance();
        relay = RelayMultiplayerManager::Instance();
        EventBus::StartListening(this);
    }

    // Makes a request of the relay, and gives the event that ends it, without its "Multiplayer".
    QString Outcome(const std::function<void()>& request)
    {
        events.clear();
        request();
        ServeUntil([this] { return !events.isEmpty() && !events.last().endsWith("Initiated"); });
        return events.value(events.size() - 1);
    }

    QString LogIn()
    {
        return Outcome([this] { relay->Login(); });
    }
    QString Join(const QString& pin)
    {
        return Outcome([&] { relay->JoinMatch(pin); });
    }
    QString Create(int playerCount = 3)
    {
        relay->PlayerCount = playerCount;
        return Outcome([this] { relay->CreateMatch(); });
    }

    NakamaManager* session = nullptr;
    RelayMultiplayerManager* relay = nullptr;
    QStringList events;

private:
    void OnGameEvent(const GameEvent& event) override { events += QString(event.EventName).remove("Multiplayer"); }
};
