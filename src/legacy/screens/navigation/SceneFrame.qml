import QtQuick
import CoverStory

// The root of a first-generation scene: its own background picture, and the view in front of it.
ImageNode {
    default property alias content: view.data
    readonly property alias view: view

    anchors.fill: parent

    Item { id: view; anchors.fill: parent }
}
