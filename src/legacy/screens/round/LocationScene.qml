import QtQuick
import CoverStory

SceneFrame {
    source: "backgrounds/spotlight"

    LegacyLocation {
        anchors.fill: parent
        card: layout

        CardLayout { id: layout }
    }
}
