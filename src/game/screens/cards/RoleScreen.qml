import QtQuick
import CoverStory

RoleViewController {
    anchors.fill: parent
    background: "backgrounds/spotlight"
    playerLabel: layout.playerLabel
    playerNumberLabel: layout.playerNumberLabel

    ScreenView {
        guardTime: Theme.slow

        SeatLayout { id: layout }
    }
}
