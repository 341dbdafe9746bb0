import QtQuick
import CoverStory

RulesViewController {
    anchors.fill: parent
    background: "backgrounds/night"
    book: layout

    ScreenView {
        RulesLayout { id: layout }
    }
}
