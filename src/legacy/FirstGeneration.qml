import QtQuick
import CoverStory

// Where the main scene shows the first-generation scenes, with the build's list of them.
Item {
    readonly property bool isShowing: loader.coversMainScene

    anchors.fill: parent

    GameDatabase { }
    StartScene { }

    SceneLoader {
        id: loader
        anchors.fill: parent
        enabled: !fade.visible
        scenes: ({
            Menu: Qt.resolvedUrl("screens/menu/MenuScene.qml"),
            Rules: Qt.resolvedUrl("screens/menu/RulesScene.qml"),
            Settings: Qt.resolvedUrl("screens/setup/SettingsScene.qml"),
            Locations: Qt.resolvedUrl("screens/setup/LocationsScene.qml"),
            AvailableLocations: Qt.resolvedUrl("screens/round/AvailableLocationsScene.qml"),
            Role: Qt.resolvedUrl("screens/round/RoleScene.qml"),
            Location: Qt.resolvedUrl("screens/round/LocationScene.qml"),
            QuestionsTime: Qt.resolvedUrl("screens/round/QuestionsTimeScene.qml"),
            Win: Qt.resolvedUrl("screens/round/WinScene.qml")
        })
    }

    SceneFade {
        id: fade
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: fade.color }
    }
}
