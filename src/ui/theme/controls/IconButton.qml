import QtQuick
import CoverStory

// A round button with a picture. The translation of `key` is its accessible name.
Pressable {
    id: button

    property alias icon: picture.name
    property alias picture: picture
    property string key
    property color fill: Theme.raised

    accessibleName: name.text

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.pressed ? Qt.lighter(button.fill, 1.3) : button.fill
    }

    Icon {
        id: picture
        anchors.centerIn: parent
        size: 22
    }

    PlainTextNode {
        id: name

        LocalizedText {
            identifier: button.key
            active: button.visible
        }
    }
}
