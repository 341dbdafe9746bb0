import QtQuick
import CoverStory

SceneFrame {
    source: "backgrounds/night"

    LegacyQuestionsTime {
        anchors.fill: parent
        panel: layout

        CountdownLayout { id: layout }
    }
}
