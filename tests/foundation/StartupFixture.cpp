/*
 * Builds the small game that the startup tests launch: bundled files, settings that point at the
 * test servers, and managers loaded from QML. Wake starts the engine and loads the scene, and
 * Launch adds the first frame. The game's callbacks then set the configuration address and start
 * the content download.
 */
#include "foundation/StartupFixture.h"

#include "foundation/settings/ToolsManager.h"

#include <QQmlContext>

void StartupFixture::TinyGame::OnAwake()
{
    steps.append("awake");
    EventBus::StartListening(this);
    DownloadManager::Instance()->SetConfigUrl(ToolsManager::Settings()->ConfigURL());
}

void StartupFixture::TinyGame::OnFinish()
{
    steps.append("finish");
    // The store must know its definitions before RefreshData can ask for their files.
    ToolsDataManager::Instance()->Initialize(Definitions());
    ToolsDataManager::Instance()->RefreshData();
}

StartupFixture::StartupFixture()
{
    assets.Patch("ToolsSettings.json", {{"AndroidProductionConfigURL", configServer.Url("/config/")}});
    assets.Write("content/appconfig_android.json", ConfigFile(BuiltInVersion));
    assets.Write("content/category.json", Categories);
    assets.Write("content/localizations_en.json", R"({"hello":"built-in"})");
}

RuStoreLocalContent::Definitions StartupFixture::Definitions()
{
    return {{"category", false, std::make_shared<GenericDeserializer<Json>>()},
            {"localizations_en", false, std::make_shared<LocalizationDeserializer>()}};
}

QByteArray StartupFixture::ConfigFile(int version, const Json& changes) const
{
    // The surplus slash is deliberate: the servers expect "/content/category.json", so the address
    // has to be tidied before use.
    Json config = {{"contentUrl", contentServer.Url("/content//")}, {"latestContentVersion", version}};
    for (const char* section : {"censorship", "multiplayer", "ratePopup", "news"})
        config[section] = Json::object();
    // A merge patch deletes a key whose new value is null, so {"news", nullptr} yields a
    // configuration without that section.
    config.merge_patch(changes);
    return R"([{"id":1,"data":)" + ToText(config).toUtf8() + "}]";
}

void StartupFixture::Wake(const QString& configManagers)
{
    StartEngine();
    // The game object outlives its launches, so its record starts afresh here.
    game.steps.clear();
    startupsEnded = 0;
    // Has to precede Load, because the scene text refers to `game` by name.
    Stage::Instance()->Qml().rootContext()->setContextProperty("game", &game);
    Load(configManagers + " DownloadManager { retryCount: 0 } ToolsDataManager {}");
    QObject::connect(AppConfigManager::Instance(), &AppConfigManager::startupEnded, [this] { ++startupsEnded; });
}

void StartupFixture::Launch()
{
    Wake();
    Step();
}

bool StartupFixture::AwaitLog(const QString& text)
{
    return ServeUntil([&] { return !recorded->log.filter(text).isEmpty(); });
}

QString StartupFixture::Greeting()
{
    return ToolsDataManager::Instance()->GetLocalizations()["en"]["hello"];
}
