import QtQuick
import CoverStory

// The developers' log viewer, in English only, so it reads left to right in every language. It is parked beside the
// window until DebugPopupShower brings it in.
Item {
    id: popup

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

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

            // Kept at the newest line, also when the room for it is laid out after the text.
            Scroller {
                function toEnd() { contentY = Math.max(0, contentHeight - height); }

                onContentHeightChanged: toEnd()
                onHeightChanged: toEnd()

                Label {
                    objectName: "lines"
                    text: log.text
                    size: Theme.caption
                    align: Text.AlignLeft
                    color: Theme.muted
                }
            }

            QuietButton { label.text: "Close"; handler: "close" }
        }
    }
}
