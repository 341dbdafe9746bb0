pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CoverStory

// The face of a scroll-snap view: a picture a page, sliding sideways, and a row of dots. `pictures` holds the pages.
ScrollSnapView {
    id: pager

    property bool swipeable: true
    property int dotCount: pageCount
    property int pictureRadius: 0
    // With a page's index, the resource path of its picture. Empty when code sets the pictures.
    property string picturePrefix
    property alias pictures: window

    readonly property int direction: Theme.rightToLeft ? -1 : 1
    readonly property real pitch: width + Theme.margin
    property real dragged: 0
    // In pages.
    property real position: currentPage - direction * dragged / pitch

    Layout.fillWidth: true
    Layout.fillHeight: true

    Behavior on position {
        enabled: pager.enabled && !swipe.held
        NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic }
    }

    Item {
        id: window
        anchors.fill: parent
        anchors.bottomMargin: dots.height + Theme.gap
        clip: true

        Repeater {
            model: pager.pageCount

            ImageNode {
                required property int index

                x: Math.round((index - pager.position) * pager.pitch * pager.direction)
                width: window.width
                height: window.height
                visible: Math.abs(index - pager.position) < 1.5
                source: pager.picturePrefix === "" ? "" : pager.picturePrefix + index
                radius: pager.pictureRadius
                preserveAspect: true
            }
        }
    }

    Row {
        id: dots
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 7
        spacing: 6

        Repeater {
            model: pager.dotCount

            Rectangle {
                required property int index

                width: index === pager.currentPage ? 18 : dots.height
                height: dots.height
                radius: 4
                color: index === pager.currentPage ? Theme.gold : Theme.line
            }
        }
    }

    MouseArea {
        id: swipe

        property bool held: false
        property real startX

        function letGo(step) {
            held = false;
            pager.GoToPage(pager.currentPage + step);
            pager.dragged = 0;
        }

        anchors.fill: parent
        enabled: pager.swipeable
        onPressed: mouse => { startX = mouse.x; held = true; }
        onPositionChanged: mouse => pager.dragged = mouse.x - startX
        onReleased: letGo(Math.abs(pager.dragged) < Theme.touch ? 0 : -Math.sign(pager.dragged) * pager.direction)
        onCanceled: letGo(0)
    }
}
