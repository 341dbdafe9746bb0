import QtQuick
import QtQuick.Layouts
import CoverStory

// Says what the game is waiting for, and keeps taps away meanwhile.
ViewController {
    property alias key: text.key

    anchors.fill: parent

    PopupView {
        id: view

        Icon {
            name: "spinner"
            size: Theme.touch
            color: Theme.teal
            Layout.alignment: Qt.AlignHCenter

            NumberAnimation on rotation { running: view.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
        }

        Label { id: text; size: Theme.lead; bold: true }
    }
}
