import QtQuick
import CoverStory

// A word or two on a pill that is just wide enough.
Rectangle {
    id: badge

    property alias label: label
    property alias key: label.key
    property real widest: 120

    color: Theme.gold
    radius: height / 2
    implicitWidth: Math.ceil(label.textWidth) + 16
    implicitHeight: 22

    Label {
        id: label
        anchors.centerIn: parent
        width: badge.widest - 16
        size: Theme.caption
        bold: true
        lines: 1
        color: Theme.ink
    }
}
