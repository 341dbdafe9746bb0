import QtQuick
import CoverStory

// The main scene: the one place where everything is wired together. Its objects wake in the order they stand here;
// those in a `Later` part when it is built, one part a frame after the first.
Item {
    id: scene

    component Later: DeferredPart { anchors.fill: parent }

    anchors.fill: parent
    LayoutMirroring.enabled: localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    Binding { target: Theme; property: "rightToLeft"; value: localization.rightToLeft }
    Binding { target: Theme; property: "windowWidth"; value: scene.Window.width }
    Binding { target: Theme; property: "windowHeight"; value: scene.Window.height }

    Rectangle { anchors.fill: parent; color: Theme.night }

    ToolsManager { }
    AppManager { }
    DownloadManager { }
    SaveLoadManager { }
    FernetClient { }
    ToolsDataManager { }
    LocalizationManager { id: localization; supportedLocales: "SupportedLocales" }
    FirebaseManager { }
    AnalyticsManager { }
    APIManager { }
    AccountManager { }
    LocalNotificationsManager { }
    AppEventsManager { eventsViewController: events; appEventButton: entries.eventButton }
    DataManager { }
    XmlStringTable { languageFiles: ["languages/english", "languages/russian"] }
    NakamaManager { connectionSettings: "NakamaSettings" }
    RelayMultiplayerManager { }
    GameManager { }

    MainController {
        audioClips: [
            "sounds/normal_button", "sounds/play_button", "sounds/plusminus_button", "sounds/popup",
            "sounds/role_reveal", "sounds/timer_14sec_before_end", "sounds/timer_every_1minute", "sounds/timer_start_on_1sec",
            "sounds/game_pause", "sounds/location_select", "sounds/go_inside_pack", "sounds/win_local",
            "sounds/win_spy", "sounds/whoosh", "sounds/back", "sounds/timer_start_on_click"
        ]

        Scenes { loadToColor: Theme.night; multiplier: 4 }
    }

    AppConfigManager {
        managerConfigurator: AppConfigManagerConfigurator { }
        onStartupEnded: splash.startupEnded = true
    }

    UIManager {
        anchors.fill: parent
        // Not `visible`, by which each screen tells whether it is the one being shown.
        opacity: firstGeneration.isShowing ? 0 : 1
        enabled: !firstGeneration.isShowing
        background: backdrop
        splash: splash
        home: home

        Backdrop { id: backdrop; anchors.fill: parent }

        SplashScreen { id: splash; objectName: "splash" }
        HomeScreen {
            id: home
            objectName: "home"
            languageScreen: language
            tools: FeedbackEntry { }
            extras: EntryPoints { id: entries; events: events; news: news; ourApps: ourApps }
            footer: GuestName { }
        }
        // The screens that the home screen does not need. UIManager takes them by their object names.
        Later { ModeScreen { objectName: "mode" } }
        Later { RulesScreen { objectName: "rules" } }
        Later { SettingsScreen { objectName: "settings" } }
        Later { SelectLocationsScreen { objectName: "selectLocations" } }
        Later { AvailableLocationsScreen { objectName: "availableLocations" } }
        Later { RoleScreen { objectName: "role" } }
        Later { LocationScreen { objectName: "location" } }
        Later { QuestionsTimeScreen { objectName: "questionsTime" } }
        Later { WinScreen { objectName: "win" } }
        Later { OnlineRulesScreen { objectName: "multiplayerRules" } }
        Later { CreateOrJoinScreen { objectName: "multiplayerCreateOrJoinLobby" } }
        Later {
            Item {
                anchors.fill: parent

                LobbyScreen {
                    objectName: "multiplayerLobby"
                    roomFull: overlays.roomFull
                    setUpRefused: overlays.setUpRefused
                }
                ConnectionOverlays { id: overlays }
            }
        }

        LanguageScreen { id: language; objectName: "language"; current: home.languageName }
    }

    FirstGeneration { id: firstGeneration }

    ToolsUIManager {
        anchors.fill: parent
        events: events
        news: news
        rate: rate

        EventPopup { id: events; objectName: "events" }
        NewsPopup { id: news; objectName: "news" }
        OurAppsPopup { id: ourApps; objectName: "ourApps" }
    }

    RatingQuestions {
        anchors.fill: parent
        popups: [mascotRate, rate]
        plainDialog: review

        MascotRatePopup { id: mascotRate; objectName: "mascotRate"; perch: entries.perch }
        RatePopup { id: rate; objectName: "rate" }
        ReviewPopup { id: review; objectName: "review" }
    }

    // Finds the toolkit's popups by key, for code that does not hold them.
    DynamicUIManager {
        initialControllers: [
            ViewControllerEntry { key: "events"; controller: events },
            ViewControllerEntry { key: "news"; controller: news },
            ViewControllerEntry { key: "ourApps"; controller: ourApps },
            ViewControllerEntry { key: "mascotRate"; controller: mascotRate },
            ViewControllerEntry { key: "rate"; controller: rate },
            ViewControllerEntry { key: "review"; controller: review },
            ViewControllerEntry { key: "language"; controller: language }
        ]
    }

    EnvironmentBanner { }
    DebugPopup { }
}
