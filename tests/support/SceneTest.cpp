/*
 * Starts the engine with repeatable options, loads QML written in a test into its stage and clicks
 * on items there.
 */
#include "support/SceneTest.h"

#include <QTest>

EngineOptions TestOptions(const QTemporaryDir& data, const AssetOverrides& assets)
{
    EngineOptions options;
    options.dataFolder = data.path();
    options.assetFolders = {assets.Folder()};
    options.culture = "en-US";
    options.seed = 1;
    options.startDate = QDateTime({2030, 6, 15}, {12, 0});
    options.isDevelopmentBuild = false;
    options.echoLog = qEnvironmentVariableIsSet("ECHO_LOG");
    return options;
}

SceneTest::SceneTest()
    : options(TestOptions(data, assets))
{
}

SceneTest::~SceneTest()
{
    engine.reset();
}

void SceneTest::StartEngine()
{
    // The old engine ends before its recorder is replaced, so nothing from its shutdown lands in
    // the new record.
    engine.reset();
    recorded.emplace();
    engine.emplace(options);
    recorded->Listen();
    Stage::Instance()->Window().show();
}

QQuickItem* SceneTest::Load(const QString& objects)
{
    if (!engine)
        StartEngine();
    QQmlComponent scene(&Stage::Instance()->Qml());
    scene.setData(("import QtQuick; import CoverStory; Item { anchors.fill: parent\n" + objects + "\n}").toUtf8(), {});
    return Stage::Instance()->Load(scene);
}

void SceneTest::Tap(QQuickItem* item)
{
    // The click goes through the window at the item's centre in scene coordinates, so an item
    // lying on top would receive it instead.
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}
