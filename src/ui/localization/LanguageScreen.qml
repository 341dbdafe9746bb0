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
            width: Math.floor((list.width - grid.columnSpacing) / 2)
            height: Theme.touch + 4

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
            id: list

            Grid {
                id: grid
                columns: 2
                columnSpacing: 8
                rowSpacing: Theme.compact ? 6 : 8
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
