import QtQuick
import CoverStory

SceneFrame {
    source: "backgrounds/spotlight"

    LegacyRole {
        anchors.fill: parent
        playerLabel: layout.playerLabel
        playerNumberLabel: layout.playerNumberLabel

        SeatLayout { id: layout }
    }
}
