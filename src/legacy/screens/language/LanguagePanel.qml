import QtQuick
import QtQuick.Layouts
import CoverStory

// Offers the three languages of the game database.
Rectangle {
    id: panel

    component Entry: QuietButton {
        id: entry

        required property string code

        objectName: code
        label.text: locale.values.nativeLanguage ?? ""

        LanguageSwitcher { local: entry.code }
        MB_Locale { id: locale; row: entry.code }
        MB_LocalizationSprite { id: flags; row: "flag" }

        ImageNode {
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            y: (entry.height - entry.edge - height) / 2 + (entry.pressed ? entry.edge : 0)
            width: 36
            height: 27
            preserveAspect: true
            source: flags.values[entry.code] ?? ""
        }
    }

    anchors.fill: parent
    color: Theme.scrim
    visible: false

    MouseArea { anchors.fill: parent }

    Card {
        anchors.centerIn: parent
        width: Math.min(panel.width, Theme.columnWidth) - 2 * Theme.margin
        padding: Theme.margin
        color: Theme.deep
        border.color: Theme.line

        RowLayout {
            Label { key: "language.title"; size: Theme.title; display: true; lines: 1; align: Text.AlignLeft }

            IconButton {
                objectName: "close"
                icon: "close"
                key: "common.close"

                LanguagePanelCloseButton { }
            }
        }

        Entry { code: "en" }
        Entry { code: "de" }
        Entry { code: "ru" }
    }
}
