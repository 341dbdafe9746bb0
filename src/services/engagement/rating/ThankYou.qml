import QtQuick
import QtQuick.Layouts
import CoverStory

// Thanks the player while the store is about to open.
Card {
    id: note

    required property int duration
    readonly property alias player: player

    anchors.centerIn: parent
    width: 260
    padding: Theme.margin
    border.color: Theme.gold
    opacity: 0
    visible: opacity > 0

    Stars { Layout.alignment: Qt.AlignHCenter }
    Label { key: "popup.rate.thanks"; size: Theme.title; display: true }

    FeedbackPlayer {
        id: player

        SequentialAnimation {
            NumberAnimation { target: note; property: "opacity"; to: 1; duration: Theme.enterTime }
            PauseAnimation { duration: note.duration }
            NumberAnimation { target: note; property: "opacity"; to: 0; duration: Theme.leaveTime }
        }
    }
}
