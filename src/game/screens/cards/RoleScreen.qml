import QtQuick
import CoverStory

RoleViewController {
    id: screen

    anchors.fill: parent
    background: "backgrounds/spotlight"
    playerLabel: layout.playerLabel
    playerNumberLabel: layout.playerNumberLabel

    ScreenView {
        guardTime: Theme.slow

        SeatLayout { id: layout; headingKey: screen.online ? "seat.title.online" : "seat.title" }
    }
}
