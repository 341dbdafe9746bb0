/*
 * Builds the steps that the service tests share: point the app at the loopback server, launch it,
 * serve pictures and play a round.
 */
#include "services/EngagementTest.h"

#include "engine/desktop/DesktopFirebase.h"
#include "engine/nodes/ImageNode.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

#include <QBuffer>

EngagementTest::EngagementTest()
{
    assets.Patch("ToolsSettings.json", {{"useLocalCache", true}, {"ProductionBaseURL", server.Url("/api/")}});
}

void EngagementTest::Launch()
{
    GameTest::Launch();
    // The event marks the end of the fetch, so remote values are settled after it. A failed ASSERT
    // leaves only this method; the calling test goes on.
    ASSERT_TRUE(RunUntil([this] { return phone->events.contains("remote_config_fetch"); }));
}

void EngagementTest::SetRemoteConfig(const Json& values) const
{
    Files::Write(data.filePath(DesktopFirebase::RemoteConfigFile), ToText(values).toUtf8());
}

QString EngagementTest::PictureUrl(const QString& resourcePath)
{
    QBuffer png;
    QImage(Resources::Instance()->LoadSprite(resourcePath).value().file).save(&png, "PNG");
    server.Serve('/' + resourcePath, png.data());
    return server.Url('/' + resourcePath);
}

bool EngagementTest::GetsPicture(const QString& name)
{
    // Shows is asked first, so the node is looked up and cast only once it is on screen.
    return RunUntil([&] { return phone->Shows(name) && qobject_cast<ImageNode*>(phone->Node(name))->HasSprite(); });
}

QStringList EngagementTest::FinishRound()
{
    Preferences::Instance()->SetInt("PlayerCount", 3);
    Preferences::Instance()->SetInt("Hint", 0);
    GoToQuestionTime();
    // Ends the round with a local win.
    for (const char* button : {"questionsTime/OnTap", "questionsTime/OnLocalWin", "win/OnNewGame"})
        Press(button);
    Advance(1);
    return phone->Screens();
}
