import QtQuick
import CoverStory

SceneFrame {
    source: "backgrounds/rooftops"

    LegacyWin {
        anchors.fill: parent
        verdict: layout

        VerdictLayout { id: layout }
    }
}
