import QtQuick
import CoverStory

UIAnnoyingCatEntity {
    id: figure

    property alias source: picture.source
    // How far the tear has run down the cheek, from 0 to 1.
    property real tearRun: 0

    anchors.fill: parent
    active: visible
    transformOrigin: Item.Bottom

    shakeFeedbacks: FeedbackPlayer {
        SequentialAnimation {
            loops: Animation.Infinite

            NumberAnimation { target: figure; property: "rotation"; to: 3; duration: 250; easing.type: Easing.OutSine }
            NumberAnimation { target: figure; property: "rotation"; to: -3; duration: 400; easing.type: Easing.InOutSine }
            NumberAnimation { target: figure; property: "rotation"; to: 0; duration: 250; easing.type: Easing.InSine }
            PauseAnimation { duration: 2400 }
        }
    }
    tearFeedbacks: FeedbackPlayer {
        NumberAnimation { target: figure; property: "tearRun"; from: 0; to: 1; duration: 1600; loops: Animation.Infinite }
    }
    hideTearFeedbacks: FeedbackPlayer { onPlayed: figure.tearRun = 0 }

    ImageNode { id: picture; anchors.fill: parent }

    ImageNode {
        source: "mascot/tear"
        x: figure.width * 0.29
        y: figure.height * (0.52 + 0.22 * figure.tearRun * figure.tearRun)
        width: figure.width * 0.1
        height: width * 1.4
        opacity: Math.min(1, 5 * figure.tearRun, 5 * (1 - figure.tearRun))
    }
}
