import QtQuick
import QtQuick.Layouts
import CoverStory

// The main action of a screen, in gold. `fill` and `ink` recolour it.
Pressable {
    id: button

    property alias key: label.key
    property alias label: label
    property alias icon: icon.name
    property color fill: Theme.gold
    property alias ink: label.color
    readonly property int edge: 4
    readonly property int iconRoom: icon.name === "" ? 0 : icon.size + 8

    accessibleName: label.text
    implicitHeight: Theme.buttonHeight
    Layout.fillWidth: true

    Rectangle {
        y: button.edge
        width: face.width
        height: face.height
        radius: face.radius
        color: Qt.darker(button.fill, 1.6)
    }

    Rectangle {
        id: face
        y: button.pressed ? button.edge : 0
        width: button.width
        height: button.height - button.edge
        radius: Theme.radius - 2
        color: button.fill

        Icon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Math.round((face.width - label.textWidth - button.iconRoom) / 2)
            size: 22
            color: label.color
        }

        Label {
            id: label
            anchors.fill: parent
            anchors.leftMargin: 10 + button.iconRoom
            anchors.rightMargin: 10
            size: Theme.lead
            bold: true
            lines: 1
            color: Theme.ink
        }
    }
}
