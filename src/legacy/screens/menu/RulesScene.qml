import QtQuick
import CoverStory

SceneFrame {
    source: "backgrounds/night"

    LegacyRules {
        anchors.fill: parent
        book: layout

        RulesLayout { id: layout }
    }
}
