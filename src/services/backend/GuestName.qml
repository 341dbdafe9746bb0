import QtQuick
import CoverStory

// The guest's name, at the start of a row whose middle is taken.
UIGuestAccountVisibilityController {
    id: panel

    anchors.left: parent.left
    width: parent.width / 2 - Theme.touch
    height: parent.height
    active: parent.visible
    clip: true

    Icon {
        id: person
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        name: "person"
        size: 14
        color: Theme.muted
        visible: name.text !== ""
    }

    Label {
        id: name
        objectName: "username"
        anchors.fill: parent
        anchors.leftMargin: person.size + 4
        size: Theme.caption
        lines: 1
        align: Text.AlignLeft
        color: Theme.muted
    }

    UsernameLabel { label: name; active: panel.enabled }
}
