// The fixture for the services as a player meets them: the whole app on a phone, with a server on loopback for the
// back end and the pictures.
#pragma once

#include "foundation/content/ToolsDataManager.h"
#include "support/GameTest.h"
#include "support/TestHttpServer.h"

class EngagementTest : public GameTest {
public:
    // Adds a resource that the game does not declare, and announces the content anew.
    template <class Record>
    static void Declare(const QString& name, const Json& records)
    {
        GenericDeserializer<Record>().Deserialize(ToText(records).toUtf8(), *ToolsDataManager::Instance()->Resources(),
                                                  name);
        ToolsDataManager::Instance()->OnFinishPreparingContent();
    }

protected:
    EngagementTest();
    ~EngagementTest() override { Quit(); }

    // Starts the app and waits for the home screen and the remote configuration. Calling it again is the next launch.
    void Launch();
    void SwitchOn(const char* section) const { assets.PatchConfig({{section, {{"enabled", true}}}}); }
    void SetRemoteConfig(const Json& values) const;

    template <class T>
    static T* Find()
    {
        return FindDescendants<T>(Stage::Instance()->Window().contentItem()).first();
    }

    // The URL of a built-in picture, served as a PNG.
    QString PictureUrl(const QString& resourcePath);
    // Runs frames and the network until that image node has a picture.
    bool GetsPicture(const QString& name);

    // Plays a round from the home screen, presses New game and gives the screens that are then shown.
    QStringList FinishRound();

    TestHttpServer server;
};
