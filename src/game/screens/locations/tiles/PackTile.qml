import QtQuick
import CoverStory

PackButton {
    property alias wide: face.wide
    property alias face: face

    implicitHeight: face.height
    thumb: face.thumb
    checkmark: face.checkmark
    title: face.title
    button: face
    innerLocations: count.label
    updateLabel: updated
    newLabel: fresh
    longPress: trigger

    TileFace {
        id: face

        LongPressEventTrigger { id: trigger; durationThreshold: 0.5 }

        Badge {
            id: count
            anchors.right: parent.right
            anchors.rightMargin: face.wide ? 45 : 10
            y: face.wide ? (face.height - height) / 2 : face.thumb.height - height
            color: Theme.night
            label.color: Theme.text
        }

        Row {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 11

            Badge { id: fresh; key: "packs.new"; widest: face.width - 56; color: Theme.teal; visible: false }
            Badge { id: updated; key: "packs.updated"; widest: face.width - 56; color: Theme.teal; visible: false }
        }
    }
}
