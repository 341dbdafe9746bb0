import QtQuick
import CoverStory

// The view of the controller that it is placed in, with that controller's three players. It waits for the screen that
// is leaving, so two are never seen at once, and takes no input until it has arrived.
PanelGroup {
    id: view

    readonly property ControllerWithFeedbacks controller: parent as ControllerWithFeedbacks
    property int enterDelay: Theme.leaveTime
    property int enterTime: Theme.enterTime
    property int leaveTime: Theme.leaveTime
    // Further time without input, where the second tap of a double tap would do harm.
    property int guardTime: 0
    // How far the content still has to slide into place.
    property real slide: 0

    function vanish() {
        show.Stop();
        hide.Stop();
        enabled = false;
        visible = false;
    }

    y: slide
    width: parent.width
    height: parent.height
    visible: false
    enabled: false

    Component.onCompleted: {
        controller.view = view;
        controller.showFeedbacks = show;
        controller.hideFeedbacks = hide;
        controller.hideWithoutAnimationFeedbacks = hideAtOnce;
    }

    FeedbackPlayer {
        id: show
        onPlayed: {
            hide.Stop();
            view.enabled = false;
            view.opacity = 0;
            view.visible = true;
        }

        SequentialAnimation {
            PauseAnimation { duration: view.enterDelay }
            ParallelAnimation {
                NumberAnimation { target: view; property: "opacity"; from: 0; to: 1; duration: view.enterTime }
                NumberAnimation {
                    target: view
                    property: "slide"
                    from: 18
                    to: 0
                    duration: view.enterTime
                    easing.type: Easing.OutCubic
                }
            }
            PauseAnimation { duration: view.guardTime }
            PropertyAction { target: view; property: "enabled"; value: true }
        }
    }

    FeedbackPlayer {
        id: hide
        onPlayed: {
            show.Stop();
            view.enabled = false;
        }

        SequentialAnimation {
            NumberAnimation { target: view; property: "opacity"; to: 0; duration: view.leaveTime }
            PropertyAction { target: view; property: "visible"; value: false }
        }
    }

    FeedbackPlayer {
        id: hideAtOnce
        onPlayed: view.vanish()
    }
}
