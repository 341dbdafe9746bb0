import QtQuick
import CoverStory

// Large, it stands on the edge of `stand`; small, it sits in `perch`. It is seen only while its place is.
UIAnnoyingCat {
    id: mascot

    required property Item stand
    required property Item perch
    readonly property int largeSize: Theme.compact ? 130 : 180
    property bool large: true

    component Arrival: FeedbackPlayer {
        id: arrival

        required property Item figure
        property real fromScale: 0

        ParallelAnimation {
            PropertyAction { target: arrival.figure; property: "visible"; value: true }
            NumberAnimation {
                target: arrival.figure
                property: "scale"
                from: arrival.fromScale
                to: 1
                duration: Theme.slow
                easing.type: Easing.OutBack
            }
        }
    }

    parent: large ? stand : perch
    x: large ? Math.round((stand.width - width) / 2) : 0
    y: large ? -Math.round(0.93 * height) : 0
    width: large ? largeSize : perch.width
    height: width
    transformOrigin: Item.Bottom
    visible: false

    cats: [first, second, third]
    resetFeedbacks: FeedbackPlayer { onPlayed: mascot.visible = false }
    showLargeFeedbacks: Arrival { figure: mascot; onPlayed: mascot.large = true }
    showFeedbacks: Arrival { figure: mascot; onPlayed: mascot.large = false }
    scaleUpFeedbacks: Arrival { figure: mascot; fromScale: 0.5; onPlayed: mascot.large = true }
    scaleDownFeedbacks: Arrival { figure: mascot; fromScale: 1.8; onPlayed: mascot.large = false }
    hideFeedbacks: FeedbackPlayer {
        SequentialAnimation {
            NumberAnimation { target: mascot; property: "scale"; to: 0; duration: Theme.enterTime }
            PropertyAction { target: mascot; property: "visible"; value: false }
        }
    }
    displayDialogueFeedbacks: FeedbackPlayer {
        SequentialAnimation {
            PropertyAction { target: bubble; property: "opacity"; value: 0 }
            PauseAnimation { duration: Theme.slow }
            NumberAnimation { target: bubble; property: "opacity"; to: 1; duration: Theme.enterTime }
        }
    }

    MascotFigure { id: first; source: "mascot/cat1" }
    MascotFigure { id: second; source: "mascot/cat2" }
    MascotFigure { id: third; source: "mascot/cat3" }

    Badge {
        id: bubble
        anchors.right: parent.left
        anchors.bottom: parent.bottom
        anchors.rightMargin: -8
        anchors.bottomMargin: 4
        height: 28
        key: "popup.rate.cat"
        widest: 200
        color: Theme.paper
        visible: !mascot.large
    }

    Pressable {
        anchors.fill: parent
        handler: "OnCatPress"
        accessibleName: bubble.label.text
        visible: !mascot.large
    }
}
