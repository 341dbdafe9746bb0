import QtQuick
import QtQuick.Layouts
import CoverStory

// A screen's heading, with the button that calls its OnBack.
Item {
    property alias key: heading.key
    property alias heading: heading

    implicitHeight: Theme.touch
    Layout.fillWidth: true

    IconButton {
        anchors.left: parent.left
        icon: Theme.rightToLeft ? "next" : "back"
        key: "common.back"
        handler: "OnBack"
    }

    Label {
        id: heading
        anchors.fill: parent
        anchors.leftMargin: Theme.touch + Theme.gap
        anchors.rightMargin: Theme.touch + Theme.gap
        size: Theme.title
        display: true
        lines: 1
    }
}
