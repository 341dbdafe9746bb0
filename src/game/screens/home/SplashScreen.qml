import QtQuick
import QtQuick.Layouts
import CoverStory

SplashViewController {
    id: screen

    // Set by the main scene. If this screen is still up then, the game cannot start.
    property bool startupEnded: false

    anchors.fill: parent

    ScreenView {
        id: view
        leaveTime: 0

        Page {
            Item { Layout.fillHeight: true }
            Illustration { source: "emblem"; Layout.maximumHeight: 140; Layout.preferredHeight: 140 }
            Label { text: "Cover Story"; size: Theme.hero; display: true; color: Theme.gold }
            Label {
                objectName: "failure"
                text: screen.startupEnded ? screen.FailureText() : ""
                color: Theme.coral
                visible: screen.startupEnded && view.visible
            }
            Item { Layout.fillHeight: true }
        }
    }
}
