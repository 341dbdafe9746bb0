import QtQuick
import CoverStory

// A picture with its name, lit up while its check mark shows. A `wide` tile has the name beside the picture.
Pressable {
    id: face

    property bool wide: false
    property alias thumb: thumb
    property alias title: title
    property alias checkmark: checkmark
    readonly property int inset: 5

    width: parent.width
    height: wide ? 66 : thumb.height + 2 * inset + 40
    accessibleName: title.text
    Accessible.checkable: true
    Accessible.checked: checkmark.visible

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: checkmark.visible ? Theme.raised : Theme.surface
        border.color: checkmark.visible ? Theme.gold : Theme.raised
        border.width: 2
    }

    ImageNode {
        id: thumb
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: face.inset
        width: face.wide ? 75 : face.width - 2 * face.inset
        height: Math.round(width * 0.75)
        radius: Theme.radius - face.inset
        opacity: checkmark.visible ? 1 : 0.7
    }

    Label {
        id: title
        anchors.fill: parent
        anchors.topMargin: face.wide ? face.inset : thumb.height + face.inset + 2
        anchors.bottomMargin: face.wide ? face.inset : 3
        anchors.leftMargin: face.wide ? thumb.width + 16 : 8
        anchors.rightMargin: face.wide ? 106 : 8
        align: face.wide ? Text.AlignLeft : Text.AlignHCenter
        size: Theme.body - (face.wide ? 0 : 1)
        bold: true
        lines: 2
    }

    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: 11
        y: face.wide ? (face.height - height) / 2 : 11
        width: 28
        height: 28
        radius: 14
        color: checkmark.visible ? Theme.gold : Theme.scrim
        border.color: checkmark.visible ? Theme.ink : Theme.muted
        border.width: 2

        Icon { id: checkmark; anchors.centerIn: parent; name: "check"; size: 18; color: Theme.ink; visible: false }
    }
}
