import QtQuick
import CoverStory

HomeViewController {
    id: screen

    // Set by the main scene: what the language button opens, and further entry points.
    required property ViewController languageScreen
    property alias tools: layout.tools
    property alias extras: layout.extras
    property alias footer: layout.footer
    readonly property string languageName: language.label.text

    anchors.fill: parent
    background: "backgrounds/night"
    panel: layout

    ScreenView {
        id: view

        // The first showing is in the window's very first frame.
        property bool isFirstShowing: true

        enterDelay: isFirstShowing ? 0 : Theme.leaveTime
        enterTime: isFirstShowing ? 0 : Theme.enterTime
        onVisibleChanged: if (!visible) isFirstShowing = false

        HomeLayout {
            id: layout

            topRow: QuietButton {
                id: language
                objectName: "language"
                width: 150
                height: Theme.touch + edge
                icon: "globe"
                target: screen.languageScreen
                handler: "Show"

                UICurrentLanguageLabel { languageTitle: language.label }
            }

            footer: Pressable {
                anchors.centerIn: parent
                width: 160
                accessibleName: version.text
                target: gesture
                handler: "OnButtonClick"

                Label { id: version; anchors.fill: parent; size: Theme.caption; lines: 1; color: Theme.muted }
                BuildUIHelper { label: version }
                DebugPopupShower { id: gesture }
            }
        }
    }
}
