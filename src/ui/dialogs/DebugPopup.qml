pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CoverStory

// The developers' log viewer, in English only. It is parked beside the window until DebugPopupShower brings it in.
Item {
    id: popup

    readonly property int parked: 100000
    readonly property Item view: loader

    function close() { x = parked; }

    objectName: "DebugPopup"
    x: parked
    width: parent.width
    height: parent.height

    Loader {
        id: loader
        anchors.fill: parent
        active: popup.x === 0
        visible: active

        sourceComponent: Rectangle {
            color: Theme.night

            MouseArea { anchors.fill: parent }

            Page {
                Label { text: "Log"; size: Theme.title; display: true }

                Scroller {
                    onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

                    Label { text: log.text; size: Theme.caption; align: Text.AlignLeft; color: Theme.muted }
                }

                QuietButton { label.text: "Close"; handler: "close" }
            }
        }
    }

    DebugConsole { id: log; active: loader.active }
}
