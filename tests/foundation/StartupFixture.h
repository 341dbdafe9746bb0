// The foundation's managers under a tiny game of two content files, with a configuration server and a content server.
#pragma once

#include "engine/events/EventBus.h"
#include "foundation/config/AppConfigManager.h"
#include "foundation/content/RuStoreLocalContent.h"
#include "foundation/content/ToolsDataManager.h"
#include "support/SceneTest.h"
#include "support/TestHttpServer.h"

class StartupFixture : public SceneTest {
protected:
    static constexpr const char* ConfigPath = "/config/appconfig_android.json";
    static constexpr const char* Categories = R"([{"local_id":"pack"}])";
    static constexpr int BuiltInVersion = 2;

    class TinyGame : public QObject, public IAppConfigManagerConfigurator, public IGameEventListener {
    public:
        void OnAwake() override;
        void OnFinish() override;
        void OnGameEvent(const GameEvent& event) override { steps.append(event.EventName); }

        QStringList steps;
    };

    StartupFixture();

    static RuStoreLocalContent::Definitions Definitions();
    // A valid configuration file, with these changes to its data.
    QByteArray ConfigFile(int version, const Json& changes = Json::object()) const;

    // The next launch, up to the wake of its scene.
    void Wake(const QString& configManagers = "AppConfigManager { managerConfigurator: game }");
    // The next launch, through its first frame.
    void Launch();
    // Runs the network, with the clock standing still, until a line with that text is logged.
    bool AwaitLog(const QString& text);
    // The one text of the active content, which tells where that came from.
    static QString Greeting();

    TestHttpServer configServer;
    TestHttpServer contentServer{TestHttpServer::Scheme::Https};
    TinyGame game;
    int startupsEnded = 0;
};
