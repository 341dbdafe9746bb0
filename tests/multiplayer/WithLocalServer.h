// The part of a fixture that runs the local server in the test's process, with room members that the test speaks for.
#pragma once

#include "local/LocalServer.h"
#include "multiplayer/relay/PlayerData.h"
#include "server/WireClient.h"

#include <gtest/gtest.h>

class WithLocalServer {
protected:
    WithLocalServer() { StartServer(); }

    void StartServer(quint16 port = 0, const QString& key = "defaultkey")
    {
        localServer.emplace(server::Options{.key = key, .now = [this] { return serverTime; }});
        ASSERT_TRUE(localServer->Listen(QHostAddress::LocalHost, port));
    }

    WireClient& NewMemberOf(const QString& pin)
    {
        WireClient& member = members.emplace_back(localServer->Port());
        member.LogIn(QString("test-member-%1").arg(members.size()));
        member.Create(pin);
        return member;
    }

    static PlayerData Seat(const WireClient& member, bool host = false)
    {
        return {PlayerPresence::From(member.self.get<nakama::Presence>()), host};
    }

    // Years away from the date that the phone believes in.
    qint64 serverTime = 1'600'000'000;
    std::optional<server::LocalServer> localServer;
    std::list<WireClient> members;
};
