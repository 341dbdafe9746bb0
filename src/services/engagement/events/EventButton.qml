import QtQuick
import CoverStory

// A pill with the event's icon and its countdown.
UIAppEventButton {
    id: entry

    required property real widest
    readonly property int iconRoom: Theme.touch + 18

    image: icon
    timerTitle: countdown
    timerImage: ImageNode { id: paint; color: Theme.teal }
    implicitWidth: Math.ceil(countdown.textWidth) + iconRoom
    implicitHeight: Theme.touch
    visible: opacity > 0

    Pressable {
        anchors.fill: parent
        objectName: "events"
        handler: "OnButtonClick"
        accessibleName: countdown.text

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: paint.color
        }

        ImageNode {
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: 4
            y: 4
            width: Theme.touch - 8
            height: width
            radius: width / 2

            Icon { anchors.centerIn: parent; name: "gift"; color: countdown.color; visible: !icon.hasSprite }
        }

        Label {
            id: countdown
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: entry.widest - entry.iconRoom
            size: Theme.caption
            bold: true
            lines: Theme.compact ? 2 : 1
            align: Text.AlignLeft
            color: Theme.ink
        }
    }
}
