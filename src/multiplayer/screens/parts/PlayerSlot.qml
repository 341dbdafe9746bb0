import QtQuick
import QtQuick.Layouts
import CoverStory

UIMultiplayerPlayerPresence {
    id: slot

    required property int index

    component Caption: Label {
        anchors.fill: parent
        anchors.leftMargin: parent.height + 2
        anchors.rightMargin: 8
        lines: 1
        align: Text.AlignLeft
    }

    waiting: outline
    waitingLabel: vacancy
    connected: plate
    connectedLabel: occupant
    host: crown
    implicitHeight: Theme.compact ? 36 : 50
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Rectangle { id: outline; anchors.fill: parent; radius: height / 2; color: Theme.deep; border.color: Theme.raised }
    Rectangle { id: plate; anchors.fill: parent; radius: height / 2; color: Theme.raised; border.color: slot.own ? Theme.gold : Theme.line }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: y
        y: 5
        width: slot.height - 2 * y
        height: width
        radius: width / 2
        color: !plate.visible ? Theme.surface : crown.visible ? Theme.gold : Theme.teal

        Icon { id: crown; anchors.centerIn: parent; name: "crown"; size: parent.width * 0.65; color: Theme.ink }
        Icon { anchors.fill: crown; name: "person"; visible: !crown.visible; color: plate.visible ? Theme.ink : Theme.line }
    }

    Caption { id: vacancy; key: "lobby.slot.waiting"; color: Theme.muted }

    Caption {
        id: occupant
        key: slot.own ? "lobby.slot.you" : crown.visible ? "lobby.slot.host" : "lobby.slot.connected"
        bold: true
        color: slot.own ? Theme.gold : Theme.text
    }
}
