import QtQuick
import CoverStory

SceneFrame {
    source: "backgrounds/office"

    LegacySettings {
        anchors.fill: parent
        panel: layout

        SettingsLayout { id: layout }
    }
}
