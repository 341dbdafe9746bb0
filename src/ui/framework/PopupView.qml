import QtQuick
import QtQuick.Layouts
import CoverStory

// A view that is a card over the dimmed screen, with a heading and, given a handler for it, a close button. Content
// that may be taller than the window goes into a Scroller.
ScreenView {
    id: view

    default property alias content: body.data
    property alias card: card
    property alias heading: heading
    property alias key: heading.key
    property string closeHandler

    y: 0
    enterDelay: 0

    // Outside the view, so that the screen behind takes no input even while the view takes none.
    MouseArea {
        parent: view.parent
        anchors.fill: parent
        z: -1
        visible: view.visible
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Card {
        id: card
        anchors.centerIn: parent
        anchors.verticalCenterOffset: view.slide
        width: Math.min(view.width, Theme.columnWidth) - 2 * Theme.margin
        height: Math.min(implicitHeight, view.height - 2 * Theme.margin)
        padding: Theme.margin
        color: Theme.deep
        border.color: Theme.line

        RowLayout {
            spacing: Theme.gap
            visible: heading.key !== "" || heading.text !== "" || view.closeHandler !== ""
            Layout.fillHeight: false

            Label {
                id: heading
                size: Theme.title
                display: true
                lines: close.visible ? 1 : 0
                align: close.visible ? Text.AlignLeft : Text.AlignHCenter
            }

            IconButton {
                id: close
                icon: "close"
                key: "common.close"
                handler: view.closeHandler
                visible: view.closeHandler !== ""
            }
        }

        ColumnLayout {
            id: body
            spacing: Theme.gap
        }
    }
}
