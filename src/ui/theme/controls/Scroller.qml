import QtQuick
import QtQuick.Layouts
import CoverStory

// A column that scrolls when it is taller than its room, with a thin bar that tells so.
Flickable {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing

    clip: true
    contentHeight: column.height
    implicitHeight: contentHeight
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        id: column
        width: scroller.width
        // A layout without height gives its items no width, and a list without width finds no height.
        height: Math.max(1, implicitHeight)
        spacing: Theme.gap
    }

    Rectangle {
        parent: scroller
        anchors.right: parent.right
        y: scroller.visibleArea.yPosition * scroller.height
        width: 3
        height: scroller.visibleArea.heightRatio * scroller.height
        radius: 2
        color: Theme.muted
        opacity: scroller.moving ? 0.9 : 0.35
        visible: scroller.interactive
    }
}
