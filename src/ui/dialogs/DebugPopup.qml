import QtQuick
import CoverStory

// The developers' log viewer, in English only. It is parked beside the window until DebugPopupShower brings it in.
Item {
    id: popup

    readonly property int parked: 100000
    readonly property Item view: sheet

    function close() { x = parked; }

    objectName: "DebugPopup"
    x: parked
    width: parent.width
    height: parent.height

    Rectangle {
        id: sheet
        anchors.fill: parent
        color: Theme.night
        visible: popup.x === 0

        MouseArea { anchors.fill: parent }
        DebugConsole { id: log; active: sheet.visible }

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
