import QtQuick
import CoverStory

LocationViewController {
    anchors.fill: parent
    background: "backgrounds/spotlight"
    card: layout

    ScreenView {
        guardTime: Theme.slow

        CardLayout { id: layout }
    }
}
