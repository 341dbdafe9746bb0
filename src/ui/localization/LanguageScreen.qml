pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CoverStory

LanguageViewController {
    id: screen

    // Set by the main scene: the name of the language in use.
    property string current

    anchors.fill: parent
    content: grid
    itemTemplate: Component {
        UILanguageButton {
            id: row

            readonly property bool chosen: face.label.text === screen.current

            title: face.label
            button: face
            implicitHeight: Theme.touch + 4
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            QuietButton {
                id: face
                anchors.fill: parent
                fill: row.chosen ? Theme.gold : Theme.raised
                ink: row.chosen ? Theme.ink : Theme.text
            }
        }
    }

    PopupView {
        key: "language.title"
        closeHandler: "Dismiss"

        Scroller {
            GridLayout {
                id: grid
                columns: 2
                columnSpacing: 8
                rowSpacing: Theme.compact ? 6 : 8
            }
        }
    }
}
