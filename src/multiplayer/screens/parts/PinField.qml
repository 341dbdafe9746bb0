import QtQuick
import QtQuick.Layouts
import CoverStory

// Where a room's PIN is typed or pasted. A tap selects what is there, so that typing replaces it.
TextNode {
    id: field

    signal accepted()

    function clear() {
        input.clear();
        input.focus = false;
    }

    text: input.text.toUpperCase()
    implicitHeight: Theme.buttonHeight
    Layout.fillWidth: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - 2
        color: Theme.night
        border.color: input.activeFocus ? Theme.teal : Theme.line
        border.width: 2
    }

    Label {
        id: prompt
        anchors.fill: parent
        key: "online.pin"
        lines: 1
        color: Theme.muted
        opacity: input.length === 0 && !input.activeFocus ? 1 : 0
    }

    TextInput {
        id: input
        anchors.fill: parent
        color: Theme.gold
        selectionColor: Theme.raised
        selectedTextColor: Theme.gold
        font { family: Theme.bodyFont; pixelSize: Theme.title; bold: true; letterSpacing: 6; capitalization: Font.AllUppercase }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 6
        inputMethodHints: Qt.ImhLatinOnly | Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
        activeFocusOnTab: true
        Accessible.name: prompt.text
        onAccepted: field.accepted()
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onClicked: {
            input.forceActiveFocus();
            input.selectAll();
        }
    }
}
