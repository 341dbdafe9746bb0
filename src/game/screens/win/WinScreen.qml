import QtQuick
import CoverStory

WinViewController {
    anchors.fill: parent
    background: "backgrounds/rooftops"
    animateBackground: true
    feedbacksToPlayOnShow: [layout.cheer]
    verdict: layout

    ScreenView {
        guardTime: Theme.slow

        VerdictLayout { id: layout }
    }
}
