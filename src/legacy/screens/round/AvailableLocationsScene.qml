import QtQuick
import CoverStory

SceneFrame {
    source: "backgrounds/rooftops"

    LegacyAvailableLocations {
        anchors.fill: parent
        parade: layout

        CandidatesLayout { id: layout }
    }
}
