import QtQuick
import QtQuick.Layouts
import CoverStory

// A wide picture that takes room only once it has been downloaded.
ImageNode {
    visible: hasSprite
    radius: Theme.radius - 6
    implicitHeight: Math.round(width * 9 / 16)
    Layout.fillWidth: true
}
