import QtQuick
import CoverStory

// Warns for a few seconds that this build talks to the non-production servers.
UIEnvironmentLabel {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 160
    height: 22
    image: plate
    environmentTitle: title

    ImageNode {
        id: plate
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.red; radius: 4 }
    }

    Label { id: title; anchors.fill: parent; size: Theme.caption; bold: true; lines: 1; color: Theme.white }
}
