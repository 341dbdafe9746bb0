import QtQuick
import CoverStory

AvailableLocationsViewController {
    anchors.fill: parent
    background: "backgrounds/rooftops"
    animateBackground: true
    parade: layout

    ScreenView {
        guardTime: Theme.slow

        CandidatesLayout {
            id: layout
            footer: QuietButton { key: "candidates.skip"; icon: "skip"; handler: "Skip" }
        }
    }
}
