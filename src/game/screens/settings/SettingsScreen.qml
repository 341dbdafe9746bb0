import QtQuick
import CoverStory

SettingsViewController {
    anchors.fill: parent
    background: "backgrounds/office"
    panel: layout

    ScreenView {
        SettingsLayout { id: layout }
    }
}
