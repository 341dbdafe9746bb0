import QtQuick
import QtQuick.Layouts
import CoverStory

// Says what went wrong, until it is closed.
ViewController {
    property alias key: title.key
    property alias textKey: text.key

    anchors.fill: parent

    PopupView {
        Icon { name: "warning"; size: Theme.touch; color: Theme.coral; Layout.alignment: Qt.AlignHCenter }
        Label { id: title; size: Theme.title; display: true }
        Label { id: text; color: Theme.muted; Layout.bottomMargin: 4 }
        TextButton { key: "common.close"; handler: "Dismiss" }
    }
}
